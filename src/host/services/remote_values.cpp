/*
 * Answers the game's lookups by name from one merged JSON object. The constructor fills it from
 * the built-in files, the cached answer and the configuration before it registers the methods, so
 * lookups work while the first fetch is still under way. A good answer is merged, written to the
 * cache and then announced to the game.
 */
#include "host/services/remote_values.h"

#include <QDir>

#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/paths.h"
#include "host/state_file.h"
#include "log/d.h"

namespace {

constexpr HttpLimits Limits{.seconds = 60, .bytes = 1 << 20};

Json BuiltInValues() {
    Json values = Json::object();
    // Files are merged in name order and update replaces whole top-level members, so for the same
    // key the later file wins.
    for (const QFileInfo& file : QDir(":/assets/remote").entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        values.update(ParseJson(Files::Read(file.filePath()).value()).value());
    }
    return values;
}

} // namespace

RemoteValues::RemoteValues(MethodTable& methods, const HostConfig& config, Signal<>& refresh)
    : _config(config), _cachePath(Paths::State("remote_config.json")) {
    // What another address once answered has no say.
    const Json cache = StateFile::Read(_cachePath).value_or(Json());
    // Compared without user info, just as Fetch stores it: the address's name and password stay
    // out of the file, and changing them keeps the cache in use.
    const bool isOurs = JsonMember<QString>(cache, "url") == config.remoteConfigUrl.toString(QUrl::RemoveUserInfo);
    Merge(isOurs ? JsonMember<Json>(cache, "values") : Json());
    Fetch();
    refresh.Connect(&_lifetime, [this] { Fetch(); });

    methods.Add(NativeClass::RemoteConfig, "ConfigInit", [this](const QString& text) { _game = AnswerTarget(text); });
    methods.AddConstant(NativeClass::RemoteConfig, "ConfigSetOldUser");
    // The request is a JSON object with the name under "param", while ConfigGetJson below takes
    // the bare name.
    methods.Add(NativeClass::RemoteConfig, "ConfigGetParam", [this](const QString& request) {
        return TextOf(ParseJson(request).value().at("param").get<QString>());
    });
    methods.Add(NativeClass::CustomConfig, "ConfigGetJson", [this](const QString& name) { return TextOf(name); });
}

void RemoteValues::Fetch() {
    if (_config.remoteConfigUrl.isEmpty()) return;
    const auto onAnswer = [this](const HttpResult& result) {
        // A body that does not parse becomes null, so the object test covers it too. On that path
        // the values and the cache stay as they were.
        const Json fetched = ParseJson(result.body).value_or(Json());
        if (!fetched.is_object()) {
            const QString reason = result.Succeeded() ? "The answer is no JSON object" : result.error;
            return D::LogWarning(D::Tag::Config, "[Config] Keeping the last remote values. " + reason);
        }
        Merge(fetched);
        // Only the answer itself is cached, not the merged result, so the other two layers are
        // taken afresh at the next start.
        StateFile::Write(_cachePath,
                         {{"url", _config.remoteConfigUrl.toString(QUrl::RemoveUserInfo)}, {"values", fetched}});
        _game.Send("CConfigUpdated");
    };
    Http::Instance().Get(&_lifetime, _config.remoteConfigUrl, onAnswer, Limits);
}

void RemoteValues::Merge(const Json& fetched) {
    // Starting over from the built-in files drops keys that the newest answer no longer has. With
    // a=1 built in, a=2 fetched and a=3 configured, a is 3.
    _values = BuiltInValues();
    if (fetched.is_object()) _values.update(fetched);
    _values.update(_config.remote);
}

NativeValue RemoteValues::TextOf(const QString& name) const {
    const auto value = _values.find(name.toStdString());
    // A null counts as unknown, so a later layer can hide an earlier one's value with it.
    if (value == _values.end() || value->is_null()) return {};
    // The text "5" and the number 5 both come out as 5, without quotes.
    return value->is_string() ? value->get<QString>() : ToJsonText(*value);
}
