#include "base/json.h"

std::optional<Json> ParseJson(const QByteArray& utf8) {
    // Copying and writing a value recurse, so hostile nesting would overflow the stack.
    constexpr int MaxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(utf8.begin(), utf8.end(), watchDepth, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<Json> ParseJson(const QString& text) {
    return ParseJson(text.toUtf8());
}

QString ToJsonText(const Json& value) {
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}
