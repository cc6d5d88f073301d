/*
 * Hands local notifications and their cancellations to the native side, one call each, after
 * fitting the texts to the device.
 */
#include "native/pelmora_notification_center.h"

#include "native/corv_utils_android.h"
#include "native/native_calls.h"

namespace {

// A symbol beyond the 16-bit range, such as U+1F600, is a pair of surrogates, and both halves go.
// One that fits a single unit, such as U+2764, stays.
QString CorrectString(QString text) {
    if (!CorvUtilsAndroid::IsEmojiSafe()) text.removeIf([](QChar unit) { return unit.isSurrogate(); });
    return text;
}

} // namespace

void PelmoraNotificationCenter::SendNotification(const PelmoraNotification& notification) {
    Native::Call(NativeClass::Notifications, "Send",
                 {notification.Id, CorrectString(notification.Title), CorrectString(notification.Body),
                  Native::TextOrNone(notification.PathToImage), notification.DelayInSeconds});
}

void PelmoraNotificationCenter::Cancel(int id) {
    Native::Call(NativeClass::Notifications, "Cancel", {id});
}

void PelmoraNotificationCenter::CancelAll() {
    Native::Call(NativeClass::Notifications, "CancelAll");
}
