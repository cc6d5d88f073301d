/*
 * Finds a value in a remote JSON object by following one member name after another, then converts
 * its text to the wanted type. When the parameter is missing or unreadable the object is empty,
 * and lookups give their defaults.
 */
#include "experiments/config_object.h"

#include "experiments/pelmora_config_controller.h"
#include "log/d.h"

namespace {

QString TextOf(const Json& value) {
    return value.is_string() ? value.get<QString>() : ToJsonText(value);
}

// An object on the way may also be given as its JSON text.
std::optional<QString> FindText(Json value, const QStringList& path) {
    for (const QString& name : path) {
        // For the path a, b in {"a": "{\"b\": 5}"}, the string under a is parsed before b is
        // looked up. Text that is not JSON becomes null.
        if (value.is_string()) value = ParseJson(TextOf(value)).value_or(Json());
        value = JsonMember<Json>(value, qUtf8Printable(name));
    }
    if (value.is_null()) return std::nullopt;
    return TextOf(value);
}

} // namespace

ConfigObject::ConfigObject(const QString& parameterName)
    : _params(PelmoraConfigController::GetCustomConfigValue(parameterName, Json::object())) {}

template <typename T>
T ConfigObject::GetParam(const T& defaultValue, const QStringList& paramPath) const {
    if (const std::optional<QString> text = FindText(_params, paramPath)) {
        if constexpr (std::is_same_v<T, QString>) {
            return *text;
        } else {
            bool isNumber = false;
            // The text "5" gives 5; "2.5" is no int and ends in the log and the default.
            if (const int number = text->toInt(&isNumber); isNumber) return number;
        }
    }
    D::LogError(D::Tag::Config, "Couldn't find value " + paramPath.join('.') + ". " + ToJsonText(_params));
    return defaultValue;
}

// The template's body is only in this file, so any other type needs a line here to link.
template int ConfigObject::GetParam(const int&, const QStringList&) const;
template QString ConfigObject::GetParam(const QString&, const QStringList&) const;
