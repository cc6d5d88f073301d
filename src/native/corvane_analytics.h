#pragma once

#include <optional>

#include "native/event_parameters.h"

// The analytics targets that an event is meant for. They are not passed on to the device.
enum class CorvaneAnalyticsSystems {
    EventOptionAdjust = 1,
    EventOptionFacebook = 2,
    EventOptionFirebase = 4,
    EventOptionCrashlytics = 8,
    All = 7,
    AllAndCrashlytics = 15,
};

// What the player has bought, as analytics, support and the privacy page are told. The game takes no payments.
QString PurchaseStatusText();

// The analytics bridge: hands events and user properties to the device.
namespace CorvaneAnalytics {

void SendEvent(CorvaneAnalyticsSystems systems, const QString& eventId, const EventParameters& parameters);
void SetProperty(const QString& key, const QString& value);
// A JSON object of texts without spaces; no text at all for no parameters.
std::optional<QString> DictionaryToJson(const EventParameters& parameters);

} // namespace CorvaneAnalytics
