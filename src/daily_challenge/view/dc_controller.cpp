/*
 * Joins the game to the calendar: signals from the win screen, the trophy window, the tutorial and
 * the month deck arrive here and lead to changes in the store and a refreshed deck. A solved day
 * waits in _pendingCompletion until the calendar is open, is then saved and handed to the win
 * screen, and the release signal of that screen starts the trophy check. When there is no trophy,
 * the tutorial may open instead. The date is compared on every frame, so that the deck can follow
 * it while the calendar stays open.
 */
#include "daily_challenge/view/dc_controller.h"

#include "engine/frame/timers.h"

namespace Corvane::DailyChallenge {

// The order matters. The view picks its layout tier in Init, and the deck takes its page width
// from that tier; the deck also needs the analytics to exist. The signals come last, because one
// of them belongs to the deck.
void DCController::Initialize(DCData& data, const QLocale& culture) {
    _dcData = &data;
    LocalizedTextField::LocalizeAll(*view, data.localizationController);
    masterController->Init(data);
    view->Init(data, *masterController);
    _analytics.emplace(data, culture);
    _monthDeck.emplace(data, ChildItemsOf<MonthController>(*_calendarMonths), *masterController, *_monthBanner,
                       *_analytics, *_scroller, view->CurrentTier().referenceResolution.width());
    ConnectControllers();
    Timers::EveryFrame(this, [this] { FollowTheDate(); });
}

void DCController::ConnectControllers() {
    WinController& win = *masterController->winController;
    win.OnLevelCompletedRelease.Connect(
        this, [this](const auto& progress, DateTime day) { HandleCompletedLevel(progress, day); });
    win.OnQuitFromWinscreen.Connect(
        this, [this](const auto& progress, DateTime day) { _dcData->SetLevelProgress(day, progress, true); });
    masterController->rewardedController->OnMonthTrophyCollected.Connect(
        this, [this](DateTime month) { OnTrophyCollected(month); });

    DCTutorController& tutor = *masterController->tutorController;
    tutor.OnDCCalendarInfoTap.Connect(
        this, [this](int from, int to, double seconds) { _analytics->DCCalendarInfoTap(from, to, seconds); });
    tutor.OnTutorialClosed.Connect(this, [this] {
        _dcData->dailyProgress.SwitchTutorial(false);
        _dcData->Save();
        _allowPopup = true;
    });

    _monthDeck->OnUnloadCupsRequest.Connect(this, [this](double delay, const std::set<int>& months) {
        // A newer request replaces the one still waiting, so quick paging ends in a single release
        // that spares the cups of the latest deck.
        _cupRelease.Cancel();
        _cupRelease = Timers::After(
            this, delay, [this, months] { masterController->textureProvider.UnloadCupSpritesBesides(months); });
    });
}

void DCController::Open() {
    _isOpened = true;
    if (_pendingCompletion) {
        Timers::After(this, 0.1, [this] { ShowCompletion(); });
    } else {
        masterController->winController->Hide();
        CalculateCalendar();
    }
    if (DCData::Source() == DCSource::Main) OpenTutorial(false);
    _allowPopup = !_pendingCompletion;
    _analytics->DCCalendarShow(DCData::Source());
    masterController->tutorController->LoadTutorSprites();
}

void DCController::Close() {
    _isOpened = false;
    masterController->textureProvider.UnloadTutorSprites();
}

void DCController::CalculateCalendar() {
    const DateTime first = GetDeckFirstMonthDate();
    const std::vector<DateTime> uncollected = _dcData->UncollectedMonths();
    if (!uncollected.empty() && DCData::Source() == DCSource::Main) {
        // One trophy is presented at a time, beginning with the first month in the list.
        const DateTime month = uncollected.front();
        // The deck starts no later than that month, which is then also the preferred page.
        _monthDeck->FillDeck(std::min(first, month), month);
        // The day's own record is passed back unchanged; the call is made for the trophy check and
        // its animations.
        return HandleCompletedLevel(_dcData->dailyProgress.GetLevelProgress(month), month);
    }
    // From the banner a game opens on top at once, so there is no time to present the trophy.
    if (!uncollected.empty() && DCData::Source() == DCSource::Banner)
        _dcData->dailyProgress.OpenMonth(uncollected.front());
    _monthDeck->FillDeck(first, _dcData->selectedMonthDate);
}

// On a new day the deck ends at the current month. Otherwise it keeps the selected month and the one before it.
DateTime DCController::GetDeckFirstMonthDate() {
    const DateTime earliest = _dcData->EarliestMonthDate();
    // Also records today's date. FollowTheDate relies on this to stop after one refill.
    const bool isNewDay = Time::Today() > std::exchange(_lastCheckingDate, Time::Today());
    // With room for 5 pages and June as the latest month, 1 - 5 = -4 leads to February, so the
    // fifth page is June.
    DateTime first = DCData::LatestMonthDate().AddMonths(1 - _monthDeck->DeckCapacity());
    if (!isNewDay && _dcData->selectedMonthDate >= earliest)
        first = std::min(first, _dcData->selectedMonthDate.AddMonths(-1));
    // The step back from the selected month may have gone past the earliest month on offer.
    return std::max(first, earliest);
}

void DCController::FollowTheDate() {
    if (!_isOpened || Time::Today() == _lastCheckingDate) return;
    // A refill now would rebind the pages beneath a running presentation. The recorded date stays
    // old, so the next frame tries again.
    if (_pendingCompletion || masterController->winController->isVisible() ||
        masterController->rewardedController->IsPresenting()) {
        return;
    }
    // The selected month is kept if the new deck still has a page for it; otherwise FillDeck takes
    // the last page.
    _monthDeck->FillDeck(GetDeckFirstMonthDate(), _dcData->selectedMonthDate);
    OnNewDay.Emit();
}

void DCController::RequestPlaying() {
    const DateTime day = masterController->calendarController->SelectedDay();
    _analytics->DCCalendarPlay(day, _monthDeck->SelectedMonth().FirstDate());
    _dcData->ApplyDate(day);
}

void DCController::SaveLevelResult(const LevelProgressPtr& progress, DateTime day) {
    _dcData->SetLevelProgress(day, progress, false);
    // Even for a day that a change of the clock has put out of reach: the store holds this very record.
    _dcData->Save();
}

void DCController::CompleteLevel(const LevelProgressPtr& progress, DateTime day) {
    // A second result that arrives before the calendar opens replaces the first.
    _pendingCompletion = {progress, day};
    if (_isOpened) ShowCompletion();
}

void DCController::ShowCompletion() {
    if (!_pendingCompletion) return;
    // Emptied as it is taken, so if both Open's timer and CompleteLevel get here, the second call
    // finds nothing and the result is shown once.
    const Completion solved = *std::exchange(_pendingCompletion, std::nullopt);
    SaveLevelResult(solved.progress, solved.day);
    // The position is passed as a function, so it can be asked for when it is needed rather than
    // fixed now.
    masterController->winController->Show(
        solved.progress, _dcData->dailyProgress.GetAssignedLevel(solved.day), solved.day,
        [this, day = solved.day] { return masterController->calendarController->GetDatePosition(day); });
}

void DCController::HandleCompletedLevel(const LevelProgressPtr& progress, DateTime day) {
    // Comes before the trophy check and the deck update, so that both can work from the new
    // progress.
    _dcData->SetLevelProgress(day, progress, false);
    const bool hasTrophy = masterController->rewardedController->CheckCompletion();
    _monthDeck->UpdateDeck();
    if (!hasTrophy) {
        // The calendar may have been closed during this half second, so that is tested when the
        // timer fires.
        Timers::After(this, 0.5, [this] {
            if (_isOpened) OpenTutorial(false);
        });
        return;
    }
    _monthDeck->AnimateDays(RewardController::ShowDelay);
    masterController->controlsAnimator->PlayAfter(RewardController::ShowDelay + 1, "TrophyGetting");
    _analytics->DCCalendarCupGot(day);
}

void DCController::OnTrophyCollected(DateTime month) {
    // The month is marked before the deck is updated, because the pages are filled again from the
    // data.
    _dcData->dailyProgress.OpenMonth(month);
    _dcData->Save();
    _monthDeck->UpdateDeck();
    _analytics->DCCupContinue(month);
}

void DCController::OpenTutorilByButton() {
    OpenTutorial(true);
    masterController->soundController->PlayClick();
}

void DCController::OpenTutorial(bool forced) {
    if (masterController->tutorController->TutorIsOpened()) return;
    // Popups are allowed here only if the player did not ask for the tutorial and has already seen
    // it; then there is nothing to open. In the other cases they stay blocked until
    // OnTutorialClosed.
    _allowPopup = !forced && !_dcData->dailyProgress.IsTutorialNeeded();
    if (_allowPopup) return;
    masterController->tutorController->OpenView();
    _analytics->CalendarInfo();
    _analytics->DCCalendarInfoShow(forced ? "info" : "auto");
}

} // namespace Corvane::DailyChallenge
