/*
 * Shows today's challenge and acts on a tap. Init turns the date and the stored progress into one
 * of three states and fills the item that the state needs. A tap runs Init again and branches on
 * the fresh state, so a solved day leads to the calendar and another one runs through the
 * calendar's screen without a stop there.
 */
#include "daily_challenge/view/game/dc_start_screen_panel.h"

#include "daily_challenge/view/game/menu_dc_screen.h"
#include "marketing/marketing.h"
#include "ui/menu_controller.h"

namespace Corvane::DailyChallenge {

void DCStartScreenPanel::Init() {
    const DateTime today = Time::Today();
    const StoreData& store = PelmoraDCController::DailyProgress();
    const LevelProgressPtr progress = store.GetLevelProgress(today);
    // Completion is tested first, so a solved day that was started again still shows as solved. A
    // day without a record counts as not started.
    _state = store.IsDayComplete(today) ? Solved : progress && progress->IsStarted() ? Started : NotStarted;
    _day = today.Day();
    _dateLabel->SetText(PelmoraDCController::GetDateString(today));
    if (_state == Started) _calendarDay->Init(DCSession::Instance().Config(), today, today, nullptr, progress);
    if (_state == Solved) {
        const LevelInfoPtr level = store.GetAssignedLevel(today);
        _picIcon->SetTexture(level ? level->GetLevelIcon() : QImage());
    }
    emit dayChanged();
}

void DCStartScreenPanel::HandleBannerClick() {
    MenuController::PlayButtonSound();
    // Midnight may have passed since the banner was made.
    Init();
    if (_state != Solved) return StartGame();
    DCData::SetSource(DCSource::Main);
    MenuController::Instance().OpenMenu(MenuDCScreen::ScreenName);
}

void DCStartScreenPanel::StartGame() const {
    DCData::SetSource(DCSource::Banner);
    auto* calendar = qobject_cast<MenuDCScreen*>(MenuController::Instance().SilentOpenScreen(MenuDCScreen::ScreenName));
    if (!calendar) return;
    // The forced name covers just this run; the empty value below takes it off again.
    Marketing::Instance().SetScreenFromForced("Main Menu");
    calendar->DailyChallenge().RunLevelForToday(_state == Started);
    Marketing::Instance().SetScreenFromForced({});
}

} // namespace Corvane::DailyChallenge
