/*
 * Decides which seasonal event banner and popups the start screen shows. Each popup is a pair of
 * functions, one that tells whether it is due and one that opens it and records that it was shown.
 * Announce takes such a pair, checks, waits and checks again. The banner follows the current
 * event, and TakeStateChange lets the screen poll for a change that calls for refreshing it.
 */
#include "screens/start/event_announcer.h"

#include "events/model/seasonal_event_manager.h"
#include "events/model/start_seasonal_event_passport.h"
#include "events/view/popups/event_popups.h"
#include "events/view/seasonal_event_banner.h"
#include "marketing/marketing.h"
#include "ui/carousel/banner_system.h"
#include "ui/menu_controller.h"

namespace {

using Passport = LiveSeasonalEventPassport;
using EventPopups::PopupType;

// Null when there is none, or when events are switched off.
Passport* CurrentEvent() {
    SeasonalEventManager& events = SeasonalEventManager::Instance();
    return events.HasEvent() ? events.CurrentEvent() : nullptr;
}

// The reminder needs a running event whose start has been marked as shown. It comes at most once a
// day, and not after the content is completed.
bool NeedsReminder(Passport& event) {
    return event.ReminderPopupEnabled() && event.State() == Passport::EventState::Active && event.StartPopupShown() &&
           !event.ReminderPopupTodayShown() && !event.ContentIsCompleted();
}

void Remind(Passport& event) {
    // The callback keeps the screen's name and not the event, as it runs later, when the player
    // answers the popup.
    EventPopups::OpenPopup(event, PopupType::Reminder,
                           [screen = event.EventScreenName()] { MenuController::Instance().OpenMenu(screen); });
    event.SetReminderPopupTodayShown(true);
}

bool NeedsCongratulations(Passport& event) {
    return !event.CongratulationsPopupShown();
}

void Congratulate(Passport& event) {
    EventPopups::OpenPopup(event, PopupType::Congratulations);
    event.SetCongratulationsPopupShown(true);
}

bool NeedsToShowEventIsOver(Passport& event) {
    return event.ShouldShowPopupIsOver();
}

void SayEventIsOver(Passport& event) {
    event.SetEventIsOverPopupShown(true);
    // A player who completed the content gets a different farewell from one who did not.
    EventPopups::OpenPopup(event, event.ContentIsCompleted() ? PopupType::EventIsOver : PopupType::EventIsOverNextTime);
}

// An event's start has no popup, but seeing its banner counts as one, and so lets the reminders begin.
void MarkStart(Passport& event) {
    // Only this type of event can switch its start off; for other types the cast gives null and
    // the check is skipped.
    const auto* undated = dynamic_cast<StartSeasonalEventPassport*>(&event);
    if (undated && !undated->StartPopupEnabled()) return;
    if (event.State() == Passport::EventState::Active && !event.StartPopupShown()) event.SetStartPopupShown(true);
}

} // namespace

void EventAnnouncer::InitEventBanner(BannerSystem& banners) {
    Passport* event = CurrentEvent();
    // An event that is no longer running keeps its banner for as long as its "is over" popup is
    // still due.
    if (!event || !(SeasonalEventManager::Instance().HasRunningEvent() || NeedsToShowEventIsOver(*event)))
        return banners.RemoveBanner(BannerType::Event);

    const auto* shown = banners.GetBanner<SeasonalEventBanner>(BannerType::Event);
    // A banner left from another event is taken down before this event's is added. Init then runs
    // on every call, for a banner of the same event too.
    if (shown && shown->EventPassport()->EventId() != event->EventId()) banners.RemoveBanner(BannerType::Event);
    banners.AddBanner(SeasonalEventBanner::Template, BannerType::Event);
    banners.GetBanner<SeasonalEventBanner>(BannerType::Event)->Init(*event);
    if (!event->BannerHasBeenSeen()) event->SetBannerHasBeenSeen(true);
}

void EventAnnouncer::InitEventPopups() {
    // The flag is set on the first call, so later calls leave the reminder to
    // UpdateReminderPopup's other callers.
    if (!std::exchange(_reminderPopupInited, true)) UpdateReminderPopup();
    if (Marketing::Instance().DisableAllActivity()) return;

    Passport* completed = SeasonalEventManager::Instance().LastCompletedEvent();
    // Congratulations take precedence: while they are due, the current event is not looked at in
    // this call.
    if (completed && NeedsCongratulations(*completed)) return Announce(*completed, NeedsCongratulations, Congratulate);

    Passport* event = CurrentEvent();
    if (!event) return;
    // The banner counts as seen only while the start screen is on top.
    if (MenuController::Instance().CurrentScreen() == &_screen) MarkStart(*event);
    Announce(*event, NeedsToShowEventIsOver, SayEventIsOver);
}

void EventAnnouncer::UpdateReminderPopup() {
    if (SeasonalEventManager::Instance().HasRunningEvent()) Announce(*CurrentEvent(), NeedsReminder, Remind);
}

void EventAnnouncer::Announce(Passport& event, bool (*isDue)(Passport&), void (*open)(Passport&)) {
    if (!isDue(event)) return;
    // If two calls wait at once, the first to run opens the popup and marks it shown, and the
    // second then finds it no longer due. That is why each `open` has to record the showing that
    // its `isDue` checks.
    const auto openIfDue = [&event, isDue, open] {
        if (isDue(event)) open(event);
    };
    _screen.PostponeAndBlockRaycast(openIfDue, event.PopupsDelay());
}

bool EventAnnouncer::TakeStateChange() {
    Passport* event = CurrentEvent();
    if (!event) return false;
    // Both remembered values are updated on each call that finds an event, whichever of them
    // differs. The first such call returns true, as the remembered event is still null. Without an
    // event nothing is updated and the answer is false.
    const Passport::EventState state = event->State();
    // One event may follow another with no moment between them.
    const bool replaced = std::exchange(_previousEvent, event) != event;
    return std::exchange(_previousSeasonalState, state) != state || replaced;
}
