/*
 * Points the process at folders under a temporary root by way of environment variables, then
 * writes the configuration and reads the event log there. Both event queries parse the log anew,
 * so they see what has been written up to the call.
 */
#include "support/profile.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"

Profile::Profile() {
    Activate();
}

void Profile::Activate() const {
    qputenv("XDG_DATA_HOME", _root.filePath("data").toUtf8());
    qputenv("XDG_STATE_HOME", _root.filePath("state").toUtf8());
    qputenv("XDG_CONFIG_HOME", _root.filePath("config").toUtf8());
    qputenv("LANG", "en_US.UTF-8");
    // These take precedence over LANG, so a value inherited from the machine could bring back
    // another language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME"}) qunsetenv(name);
}

void Profile::WriteConfig(const Json& config) const {
    if (!Files::WriteAtomically(Paths::Config("config.json"), ToJsonText(config).toUtf8()))
        throw std::runtime_error("config.json was not written");
}

namespace {

std::vector<Json> LoggedEvents() {
    std::vector<Json> events;
    // A log that cannot be read counts as empty. Lines that do not parse are skipped, such as the
    // empty piece after the last newline.
    for (const QByteArray& line : Files::Read(Paths::State("analytics.jsonl")).value_or("").split('\n')) {
        if (auto event = ParseJson(line)) events.push_back(std::move(*event));
    }
    return events;
}

} // namespace

std::vector<Json> Profile::Events(const QString& name) const {
    std::vector<Json> events;
    for (const Json& event : LoggedEvents()) {
        if (JsonMember<QString>(event, "event") == name) events.push_back(event.at("params"));
    }
    return events;
}

QStringList Profile::EventNames() const {
    QStringList names;
    for (const Json& event : LoggedEvents()) names.append(JsonMember<QString>(event, "event"));
    return names;
}
