/*
 * Turns config.json into a HostConfig, or into plain defaults when a check fails. Load reads the
 * bytes and hands them to Reader, which parses them and then checks one member at a time. A failed
 * check throws a Malformed with an offset into those bytes, and Load turns that into a line number
 * for the log.
 */
#include "host/host_config.h"

#include <QFileInfo>

#include "base/format.h"
#include "engine/io/files.h"
#include "log/engine_log.h"

namespace {

struct Malformed {
    qsizetype offset;
    QString reason;
};

// Reads the file's members, and finds the place of one that is wrong.
class Reader {
public:
    explicit Reader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    HostConfig Read() const {
        const Json root = Parse();
        if (!root.is_object()) throw Malformed{0, "the file must hold one object"};
        // Filled locally, so a fault in a later member drops the ones already read.
        HostConfig config;
        for (const auto& [name, value] : root.items()) ReadMember(config, name, value);
        return config;
    }

private:
    Json Parse() const {
        if (auto root = ParseJson(_bytes)) return std::move(*root);
        // Parsed once more, keeping nothing, to learn where it goes wrong.
        try {
            std::ignore =
                Json::parse(_bytes.begin(), _bytes.end(), [](int, Json::parse_event_t, Json&) { return false; });
        } catch (const Json::parse_error& error) {
            // The parser counts bytes from one: an error at byte 1 becomes offset 0.
            throw Malformed{static_cast<qsizetype>(error.byte) - 1, "this is not valid JSON"};
        } catch (const Json::out_of_range& error) {
            // The message quotes the number, as in '1e999', so the text between the first two
            // quotes is looked up in the file.
            throw Malformed{_bytes.indexOf(QByteArray(error.what()).split('\'').value(1)), "a number is too large"};
        }
        // Reached when the second pass finds no fault, so ParseJson refused the text for something
        // else.
        throw Malformed{0, "the file is nested too deeply"};
    }

    // An unknown name is ignored, so a misspelt member silently keeps its default.
    void ReadMember(HostConfig& config, const std::string& name, const Json& value) const {
        if (name == "content_server") {
            config.contentServer = Address(name, value);
        } else if (name == "remote_config_url") {
            config.remoteConfigUrl = Address(name, value);
        } else if (name == "remote") {
            config.remote = Object(name, value);
        } else if (name == "ab_groups") {
            for (const auto& [test, group] : Object(name, value).items()) {
                Require(group.is_string(), test, "the name of a group");
                config.abGroups[QString::fromStdString(test)] = group.get<QString>();
            }
        } else if (name == "ads") {
            Require(value == "rewarded" || value == "all" || value == "none", name, R"("rewarded", "all" or "none")");
            config.ads = value == "rewarded" ? AdsMode::Rewarded : value == "all" ? AdsMode::All : AdsMode::None;
        } else if (name == "online") {
            Require(value.is_boolean(), name, "true or false");
            config.online = value.get<bool>();
        } else if (name == "pages") {
            for (const auto& [page, address] : Object(name, value).items()) {
                config.pages[QString::fromStdString(page)] = Address(page, address);
            }
        }
    }

    const Json& Object(const std::string& name, const Json& value) const {
        Require(value.is_object(), name, "an object");
        return value;
    }

    QUrl Address(const std::string& name, const Json& value) const {
        if (value == "") return {};
        // A value that is not a string becomes an empty address, which has no host and so fails
        // the check below.
        const QUrl url(value.is_string() ? value.get<QString>() : QString());
        const bool isWeb =
            url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
        Require(isWeb, name, "an http or https address");
        return url;
    }

    void Require(bool holds, const std::string& name, const char* expected) const {
        const std::string quoted = '"' + name + '"';
        if (!holds) throw Malformed{_bytes.indexOf(quoted.c_str()), Format("{0} must be {1}", quoted, expected)};
    }

    QByteArray _bytes;
};

} // namespace

HostConfig HostConfig::Load(const QString& path) {
    const auto bytes = Files::Read(path);
    if (!bytes) {
        // A missing file is normal and stays silent; one that exists but cannot be read is
        // reported.
        if (QFileInfo::exists(path)) EngineLog::Error(path + " cannot be read; the defaults apply");
        return {};
    }
    try {
        return Reader(*bytes).Read();
    } catch (const Malformed& fault) {
        const qsizetype line = bytes->left(std::max<qsizetype>(fault.offset, 0)).count('\n') + 1;
        EngineLog::Error(Format("{0}, line {1}: {2}; the defaults apply", path, line, fault.reason));
        return {};
    }
}
