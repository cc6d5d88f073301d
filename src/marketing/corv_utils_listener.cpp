/*
 * Constructing the object subscribes it to three native messages, and each handler translates the
 * message text into a signal or an analytics event.
 */
#include "marketing/corv_utils_listener.h"

#include <array>

#include "marketing/marketing.h"
#include "native/native_calls.h"

namespace {

constexpr char ObjectName[] = "[CorvUtilsListener]";
// Keep the order of CorvAppState: the handler builds the enumerator straight from the number found
// with this table.
constexpr std::array AppStates{"background", "foreground"};
constexpr std::array RequestOutcomes{"showed", "allowed", "declined"};
// Paired with RequestOutcomes by position: "allowed" is entry 1 and sends "push_system_allow". An
// outcome outside that list sends nothing.
constexpr std::array RequestEvents{"push_system_show", "push_system_allow", "push_system_cancel"};

} // namespace

CorvUtilsListener::CorvUtilsListener() {
    NativePort& port = NativePort::Instance();
    port.Listen(&_lifetime, ObjectName, "CLApplicationStateChanged", [this](const QString& message) {
        AppStateChanged.Emit(CorvAppState{Native::GetStateEnum(message, AppStates, "CorvAppState")});
    });
    port.Listen(&_lifetime, ObjectName, "CLSessionStateChanged",
                [this](const QString& message) { SessionStateChanged.Emit(ReadSessionState(message)); });
    port.Listen(&_lifetime, ObjectName, "CLNotificationRequest", [](const QString& outcome) {
        if (const auto index = Native::IndexOfName(RequestOutcomes, outcome))
            Marketing::Instance().FireAutoEvent(RequestEvents[*index]);
    });
}
