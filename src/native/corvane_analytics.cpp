/*
 * Sends events and user properties to the device's analytics, with the parameters of an event
 * packed into one JSON text.
 */
#include "native/corvane_analytics.h"

#include "native/native_calls.h"

QString PurchaseStatusText() {
    return "none";
}

void CorvaneAnalytics::SendEvent(CorvaneAnalyticsSystems, const QString& eventId, const EventParameters& parameters) {
    Native::Call(NativeClass::Analytics, "AnalyticsSendEvent",
                 {eventId, Native::TextOrNone(DictionaryToJson(parameters))});
}

void CorvaneAnalytics::SetProperty(const QString& key, const QString& value) {
    Native::Call(NativeClass::Analytics, "AnalyticsSetProperty", {key, value});
}

std::optional<QString> CorvaneAnalytics::DictionaryToJson(const EventParameters& parameters) {
    // Without this return, no parameters would give JSON null, as a Json that nothing was put into
    // is not an object.
    if (parameters.IsEmpty()) return std::nullopt;
    Json object;
    for (const auto& [name, text] : parameters) object[name.toStdString()] = text;
    return ToJsonText(object);
}
