/*
 * Opens the support pages on the device and keeps the count of unread messages. The first Init
 * registers the listener and starts the poll. Each request names that listener, and the answer
 * comes back as text to OnRequestUnreadMessagesCount, which stores the number and emits it.
 */
#include "native/corvane_zendesk.h"

#include "engine/frame/timers.h"
#include "log/d.h"
#include "native/app_events.h"
#include "native/corvane_analytics.h"
#include "native/native_calls.h"

namespace {

constexpr char ObjectName[] = "CorvaneZendesk";
constexpr char CountAnswer[] = "OnRequestUnreadMessagesCount";
constexpr double UnreadUpdateInterval = 20;

} // namespace

void CorvaneZendesk::Init() {
    CorvaneZendesk& self = Instance();
    // The flag is set before anything else happens, because the requests started below call Init
    // again and must return here.
    if (std::exchange(self._isInited, true)) return;
    NativePort::Instance().Listen(&self._lifetime, ObjectName, CountAnswer,
                                  [&self](const QString& text) { self.OnRequestUnreadMessagesCount(text); });
    AppEvents::Instance().OnAppFocus.Connect(&self._lifetime, [](bool focused) {
        if (focused) RequestUnreadMessagesCount();
    });
    Timers::After(&self._lifetime, 0, [&self] { self.Poll(); });
}

void CorvaneZendesk::ShowConversation() {
    Init();
    Native::Call(NativeClass::AppUtilities, "OpenZendesk", {PurchaseStatusText()});
}

void CorvaneZendesk::ShowTickets() {
    Init();
    Native::Call(NativeClass::AppUtilities, "OpenZendeskUserTickets", {PurchaseStatusText()});
}

void CorvaneZendesk::RequestUnreadMessagesCount() {
    Init();
    Native::Call(NativeClass::AppUtilities, "RequestUnreadMessagesCount", {ObjectName, CountAnswer});
}

void CorvaneZendesk::SetMessagesAsReaded() {
    Init();
    // Takes the path of a real answer, so that the stored count and those who listen to the signal
    // change together.
    Instance().OnRequestUnreadMessagesCount("0");
}

// A request that fails ends the poll, instead of being reported every 20 seconds.
void CorvaneZendesk::Poll() {
    RequestUnreadMessagesCount();
    Timers::After(&_lifetime, UnreadUpdateInterval, [this] { Poll(); });
}

void CorvaneZendesk::OnRequestUnreadMessagesCount(const QString& text) {
    D::Log(D::Tag::Native, "[Zendesk] unread message count = " + text);
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    // A text that is no number keeps the last count and emits nothing.
    if (!isNumber) return D::Log(D::Tag::Native, "[CorvaneZendesk] Wrong native message format: " + text);
    _unreadedCount = count;
    UnreadedMessagesUpdated.Emit(count);
}
