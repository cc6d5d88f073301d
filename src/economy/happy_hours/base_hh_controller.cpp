/*
 * Everything about a round follows from two stored dates, the event's start and the last round's
 * start, plus a flag that a farewell is still owed. No timer runs here: each question is answered
 * from those dates, the clock and the remote durations. An accepted popup leads through
 * CanStartHhEvent to StartHhEvent, which writes the dates, and TryShowFinishHhPopUp clears the
 * flag once the round is over.
 */
#include "economy/happy_hours/base_hh_controller.h"

#include "base/date_time_extensions.h"
#include "economy/happy_hours/happy_pop_up_info.h"
#include "engine/frame/clock.h"
#include "experiments/pelmora_config_controller.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/menu_popup.h"

namespace {

constexpr auto HhStartDateKey = "HhStartDateKey";
constexpr auto HhLastRoundStartDateKey = "HhLastRoundStartDateKey";
constexpr auto HhShowRoundFinishedPopUpKey = "HhShowRoundFinishedPopUpKey";

TrackingData& Params() {
    return GameData::Instance().customParams;
}

// A date that is missing or unreadable comes back as DateTime::Min(), which the code below takes
// as "it has not happened".
DateTime StoredDate(const char* key) {
    return DateTimeExtensions::TryFromBin(Params().GetText(key)).value_or(DateTime::Min());
}

TimeSpan CfgRoundDuration() {
    return TimeSpan::FromMinutes(PelmoraConfigController::GetConfigValue("hh_round_duration", 60));
}

int CfgBonusLivesCount() {
    return PelmoraConfigController::GetConfigValue("hh_bonus_lives_count", 3);
}

} // namespace

BaseHhController::BaseHhController(HhType type, const char* eventDurationKey, int defaultEventDuration)
    : _type(type), _eventDurationKey(eventDurationKey), _defaultEventDuration(defaultEventDuration) {
    // A round that ran out while the game was closed needs no farewell.
    Params().SetValue(HhShowRoundFinishedPopUpKey, BaseHhController::IsHhStarted());
}

DateTime BaseHhController::HhFinishDate() const {
    const DateTime start = StoredDate(HhStartDateKey);
    if (start == DateTime::Min()) return start;
    return start.AddDays(PelmoraConfigController::GetConfigValue(_eventDurationKey, _defaultEventDuration));
}

DateTime BaseHhController::HhLastRoundFinishDate() const {
    return StoredDate(HhLastRoundStartDateKey) + CfgRoundDuration();
}

bool BaseHhController::IsHhStarted() const {
    // The clock stands still within a frame, so a round must count from its very first moment.
    const DateTime now = Time::Now();
    // Both windows include their start and exclude their end. A round of 60 minutes begun at 12:00
    // is over at 13:00 sharp, or earlier if the event ends first.
    return now >= StoredDate(HhStartDateKey) && now < HhFinishDate() && now >= StoredDate(HhLastRoundStartDateKey) &&
           now < BaseHhController::HhLastRoundFinishDate();
}

HhMode BaseHhController::HeartsModeForGame() const {
    return IsHhStarted() ? HappyHoursMode() : HhMode::Default;
}

// Unlimited rounds give 0 here, because mistakes are free in them.
int BaseHhController::BonusLivesCountForNewGame() const {
    return HeartsModeForGame() == HhMode::Bonus ? CfgBonusLivesCount() : 0;
}

bool BaseHhController::CanStartHhEvent(HhType type) {
    const DateTime now = Time::Now();
    // CanStartEvent comes last because a subclass may remember its answer; it is asked only for
    // its own type and between rounds.
    if (type != _type || IsHhStarted() || !CanStartEvent(now)) return false;
    const DateTime start = StoredDate(HhStartDateKey);
    return start == DateTime::Min() || (start <= now && now <= HhFinishDate());
}

void BaseHhController::StartHhEvent() {
    const QString now = DateTimeExtensions::ToBinString(Time::Now());
    // Only the first round writes the event's start. With 15 days from the 1st, a round on the
    // 10th still leaves the end on the 16th.
    if (StoredDate(HhStartDateKey) == DateTime::Min()) Params().SetText(HhStartDateKey, now);
    Params().SetText(HhLastRoundStartDateKey, now);
    Params().SetValue(HhShowRoundFinishedPopUpKey, 1);
}

int BaseHhController::DaysSinceLastRound(DateTime now) {
    return (now - StoredDate(HhLastRoundStartDateKey)).Days();
}

void BaseHhController::ShowStartHhPopUp(std::function<void()> onAccepted) {
    MenuPoPup* popup =
        MenuController::Instance().OpenPopUp(PopUpName(_type == HhType::Return ? "HH Start Back" : "HH Start"));
    auto* info = popup ? popup->GetMainObject<HappyPopUpInfo>() : nullptr;
    if (!info) return;
    info->Show(CfgBonusLivesCount(), CfgRoundDuration());
    popup->onAction.Connect(&_lifetime, [this, onAccepted = std::move(onAccepted)] {
        // The check is repeated because time has passed since the popup opened, and so that a
        // second action can't restart a running round.
        if (CanStartHhEvent(_type)) StartHhEvent();
        if (onAccepted) onAccepted();
    });
}

void BaseHhController::TryShowFinishHhPopUp() {
    if (IsHhStarted() || Params().GetValue(HhShowRoundFinishedPopUpKey) == 0) return;
    // Cleared before the popup opens, so a further call finds nothing to tell.
    Params().SetValue(HhShowRoundFinishedPopUpKey, 0);
    MenuController::Instance().OpenPopUp(PopUpName("HH Over"));
}

// Uses the mode of the player's rounds, not of the current game: these popups open between rounds,
// when HeartsModeForGame gives Default.
QString BaseHhController::PopUpName(const QString& stem) const {
    return stem + (HappyHoursMode() == HhMode::Unlimited ? " Unlim" : " Bonus");
}
