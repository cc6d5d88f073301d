/*
 * Fetches remote settings from the device and turns their text into the type the caller asks for.
 * GetConfigValue goes through the virtual GetParam, and nothing is cached, so each read is a new
 * native call. Init tells the plugin which object name its answers should carry.
 */
#include "native/config_controller.h"

#include <cmath>

#include "base/format.h"
#include "log/d.h"
#include "native/native_calls.h"

namespace {

constexpr char ObjectName[] = "PelmoraConfigController";

void LogAndCall(const QString& method, const QString& text) {
    D::Log(D::Tag::Config, "[Config] " + method + "(" + text + ")");
    Native::Call(NativeClass::RemoteConfig, method, {text});
}

} // namespace

template <typename T>
T IConfigController::GetConfigValue(const QString& configParamName, const T& defaultValue) {
    const QString text = GetParam(configParamName);
    if constexpr (std::is_same_v<T, QString>) {
        // The default is not used for texts, even when the answer is empty.
        return text;
    } else {
        constexpr bool IsInt = std::is_same_v<T, int>;
        bool isNumber = false;
        const T value = IsInt ? T(text.toInt(&isNumber)) : T(text.toFloat(&isNumber));
        // "12" read as an int gives 12, while "1.5" or an empty text fails and gives the default.
        // The finite check also turns away "nan" and "inf", which toFloat accepts as numbers.
        if (isNumber && std::isfinite(value)) return value;
        D::LogError(D::Tag::Config, Format("Parameter '{0}' - Can't cast value: {1} to type: {2}.", configParamName,
                                           text, IsInt ? "int" : "float"));
        return defaultValue;
    }
}

// The template's body is in this source file, so a type without an instantiation here fails to
// link elsewhere.
template int IConfigController::GetConfigValue(const QString&, const int&);
template float IConfigController::GetConfigValue(const QString&, const float&);
template QString IConfigController::GetConfigValue(const QString&, const QString&);

ConfigControllerAndroid::ConfigControllerAndroid() {
    // An update is only logged; the next read asks the device anyway.
    NativePort::Instance().Listen(&_lifetime, ObjectName, "CConfigUpdated", [](const QString& text) {
        D::Log(D::Tag::Config, "[Config] CConfigUpdated(" + text + ")");
    });
}

void ConfigControllerAndroid::Init(bool isLogs) {
    if (_isInited) return;
    LogAndCall("ConfigInit", Native::InitText(ObjectName, isLogs));
    _isInited = true;
}

QString ConfigControllerAndroid::GetJson(const QString& paramName) {
    // This goes to a different native class than GetParam and takes the bare name, not a JSON
    // request.
    const auto value = Native::As<QString>(Native::Call(NativeClass::CustomConfig, "ConfigGetJson", {paramName}));
    D::Log(D::Tag::Modules, "[Config] ConfigGetJson(" + paramName + ") = " + value);
    return value;
}

void ConfigControllerAndroid::ConfigSetIsOldUser(bool isOldUser) {
    // The outer braces are joined on outside Format, where braces mark placeholders.
    LogAndCall("ConfigSetOldUser", '{' + Format(R"("isOldUser":{0})", isOldUser) + '}');
}

QString ConfigControllerAndroid::GetParam(const QString& configParamName) {
    const QString request = ToJsonText({{"param", configParamName}});
    const auto value = Native::As<QString>(Native::Call(NativeClass::RemoteConfig, "ConfigGetParam", {request}));
    D::Log(D::Tag::Config, "[Config] ConfigGetParam(" + request + ") = " + value);
    return value;
}
