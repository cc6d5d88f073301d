#pragma once

#include <optional>

#include <QString>
#include <nlohmann/json.hpp>

// Objects keep the order of their members, so stored records read the same from one version to the next.
using Json = nlohmann::ordered_json;

// Nothing when the text is not JSON, or is nested deeper than any record of ours.
std::optional<Json> ParseJson(const QString& text);
std::optional<Json> ParseJson(const QByteArray& utf8);

// Compact, on one line.
QString ToJsonText(const Json& value);

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Json& json, QString& text) {
        text = json.is_null() ? QString() : QString::fromStdString(json.get<std::string>());
    }
};

// The member as a T; the fallback when it is missing, null or of another kind, or when `object` is no object.
template <class T>
T JsonMember(const Json& object, const char* name, T fallback = {}) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return fallback;
    try {
        return member->template get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}
