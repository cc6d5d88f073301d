/*
 * Keeps the state of a live event: whether it was activated or has expired, and which popups and
 * banners the player has met. These flags are stored in _data under the names below, while the
 * tutorial flag lives in GameData. Activate and Expire record a change and return the new state;
 * ShouldShowPopupIsOver and GetNotifications weigh State() against the flags, the dates and the
 * solved containers.
 */
#include "events/model/live_seasonal_event_passport.h"

#include <fmt/core.h>

#include "content/pm_data_loader.h"
#include "events/model/seasonal_event_manager.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "state/game_data.h"

namespace {

// These names are part of the stored data: renaming one makes the game forget what was recorded
// under it.
constexpr char IsActivatedKey[] = "is_activated";
constexpr char IsExpiredKey[] = "is_expired";
constexpr char StartPopupShownKey[] = "start_popup_shown";
constexpr char EventIsOverPopupShownKey[] = "event_is_over_popup_shown";
// Stored the other way round: 1 switches the popup off.
constexpr char EventIsOverPopupEnabledKey[] = "event_is_over_popup_enabled";
constexpr char CongratulationsPopupShownKey[] = "congratulations_popup_shown";
constexpr char BannerSeenKey[] = "banner_has_been_seen";
constexpr char BannerClickedKey[] = "banner_has_been_clicked";

std::string TodaysReminderKey() {
    const DateTime today = SeasonalEventManager::SeasonalTime();
    // Each day has its own name, so the flag needs no reset: 1 June 2027 gives
    // "reminder_popup_show_2027_6_1", and the next day starts unset.
    return fmt::format("reminder_popup_show_{}_{}_{}", today.Year(), today.Month(), today.Day());
}

// Counts a step only when it directly follows the last one, and reports each advance once. At
// progress 2, step 3 advances; steps 1 and 2 are repeats and change nothing; step 5 skips ahead
// and drops progress to 0, after which only step 1 counts.
bool AdvanceOnboarding(int& progress, int step, const QString& analyticsEvent) {
    if (step == progress + 1) {
        progress = step;
        Marketing::Instance().FireAutoEvent(analyticsEvent, {.number = step});
        return true;
    }
    if (step < 0 || step > progress) progress = 0;
    return false;
}

} // namespace

LiveSeasonalEventPassport::LiveSeasonalEventPassport(const QString& eventId, const QString& progressKey,
                                                     std::shared_ptr<const LiveEventSettings> settings)
    : BaseSeasonalEventPassport(eventId, progressKey, settings->LocalizationPrefix), _settings(std::move(settings)) {}

void LiveSeasonalEventPassport::Init() const {
    const QString table = "PMG/5/" + _settings->EventId;
    // The event's own text table is optional; without one, no source is added.
    if (PMDataLoader::Instance().HasResource(table)) LocalizationManager::AddLocalizationSource(table);
}

bool LiveSeasonalEventPassport::Activated() const {
    return _data.GetFlag(IsActivatedKey);
}

bool LiveSeasonalEventPassport::Expired() const {
    return _data.GetFlag(IsExpiredKey);
}

LiveSeasonalEventPassport::EventState LiveSeasonalEventPassport::Activate() {
    // The flag is stored, so the activation is remembered at the next start; the expiration time
    // is set in the same call.
    _data.SetFlag(IsActivatedKey, true);
    SetExpirationTime();
    return EventState::Active;
}

LiveSeasonalEventPassport::EventState LiveSeasonalEventPassport::Expire() {
    _data.SetFlag(IsExpiredKey, true);
    return EventState::Expired;
}

// An event without containers counts as completed.
bool LiveSeasonalEventPassport::ContentIsCompleted() const {
    for (int index = 0; index < GetLevelContainersCount(); ++index) {
        if (!GetContainerIsSolved(index)) return false;
    }
    return true;
}

bool LiveSeasonalEventPassport::BannerHasBeenSeen() const {
    return _data.GetFlag(BannerSeenKey);
}

void LiveSeasonalEventPassport::SetBannerHasBeenSeen(bool value) {
    _data.SetFlag(BannerSeenKey, value);
}

bool LiveSeasonalEventPassport::BannerHasBeenClicked() const {
    return _data.GetFlag(BannerClickedKey);
}

void LiveSeasonalEventPassport::SetBannerHasBeenClicked(bool value) {
    _data.SetFlag(BannerClickedKey, value);
}

bool LiveSeasonalEventPassport::StartPopupShown() const {
    return _data.GetFlag(StartPopupShownKey);
}

void LiveSeasonalEventPassport::SetStartPopupShown(bool value) {
    _data.SetFlag(StartPopupShownKey, value);
    // The start popup takes the place of that day's reminder, so the player does not get both.
    // This holds whichever value is passed.
    SetReminderPopupTodayShown(true);
}

bool LiveSeasonalEventPassport::ReminderPopupTodayShown() const {
    // The temporary string lives until the call returns, so the pointer is good for the call but
    // must not be kept.
    return WasAnnounced(TodaysReminderKey().c_str());
}

void LiveSeasonalEventPassport::SetReminderPopupTodayShown(bool value) {
    SetAnnounced(TodaysReminderKey().c_str(), value);
}

bool LiveSeasonalEventPassport::EventIsOverPopupShown() const {
    return WasAnnounced(EventIsOverPopupShownKey);
}

void LiveSeasonalEventPassport::SetEventIsOverPopupShown(bool value) {
    SetAnnounced(EventIsOverPopupShownKey, value);
}

bool LiveSeasonalEventPassport::CongratulationsPopupShown() const {
    return WasAnnounced(CongratulationsPopupShownKey);
}

void LiveSeasonalEventPassport::SetCongratulationsPopupShown(bool value) {
    SetAnnounced(CongratulationsPopupShownKey, value);
}

void LiveSeasonalEventPassport::SetAnnounced(const char* key, bool value) {
    // An event without announcements stores nothing here, so setting one of these flags has no
    // lasting effect for it.
    if (HasAnnouncements()) _data.SetFlag(key, value);
}

bool LiveSeasonalEventPassport::EventIsOverPopupEnabled() const {
    return !_data.GetFlag(EventIsOverPopupEnabledKey);
}

void LiveSeasonalEventPassport::DisableEventIsOverPopup() {
    _data.SetFlag(EventIsOverPopupEnabledKey, true);
}

bool LiveSeasonalEventPassport::ShouldShowPopupIsOver() {
    // The popup is due only between the expiry and PostExpirationTime, and until it has been
    // shown; a player who returns later than that is not told.
    return State() == EventState::Expired && EventIsOverPopupEnabled() &&
           SeasonalEventManager::SeasonalTime() < PostExpirationTime() && !EventIsOverPopupShown();
}

bool LiveSeasonalEventPassport::TutorialShown() const {
    // GameData is shared, so a tutorial seen in one event counts as seen in the others.
    return GameData::Instance().SeasonTutorShown();
}

void LiveSeasonalEventPassport::SetTutorialShown(bool value) {
    GameData::Instance().SetSeasonTutorShown(value);
}

bool LiveSeasonalEventPassport::OnBoardingStep(int step) {
    return AdvanceOnboarding(_onBoardingProgress, step, "g_event_onboarding");
}

bool LiveSeasonalEventPassport::OnFreeBoardingStep(int step) {
    return AdvanceOnboarding(_onFreeBoardingProgress, step, "g_event_free_onboarding");
}

// Picks the notifications to schedule for this player and works out when each one fires.
std::vector<SeasonalEventNotification> LiveSeasonalEventPassport::GetNotifications() {
    using Type = SeasonalEventNotification::SeasonalEventNotificationType;
    // A player who has solved every container has nothing left to be called back for.
    const bool somethingToPlay = SeasonalEventManager::Instance().HasEvent() && !ContentIsCompleted();
    const bool active = State() == EventState::Active;

    std::vector<SeasonalEventNotification> chosen;
    // Taken by copy, because SetTime writes into the notification while the settings are shared
    // and const.
    for (SeasonalEventNotification notification : _settings->Notifications) {
        // A notice of the approaching end makes sense only while the event is active; the other
        // types also go out before that. Those marked IncludeForAll skip this test altogether.
        const bool concernsPlayer = somethingToPlay && (active || notification.Type != Type::BeforeExpiration);
        if (!concernsPlayer && !notification.IncludeForAll) continue;
        // Must come before the check below, which reads the FireTime worked out here; until then
        // it holds only its default.
        notification.SetTime(StartDate(), ExpirationDate());
        // A notification that would fire at the very end or later is dropped, whatever its type.
        if (notification.IsValid() && notification.FireTime < ExpirationDate()) chosen.push_back(notification);
    }
    return chosen;
}
