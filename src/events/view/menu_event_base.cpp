/*
 * Takes an event's screen from its creation to its end. OnCreated binds the current event and
 * calls SetupScreen, OnActivate refreshes the content and starts a check each second for the
 * event's end, and PlayLevel leads into the game. A win goes from SolveCard through Celebrate to
 * OpenWinPopup; OnReturnToScreen and FinishCelebration conclude it. Throughout that stretch
 * _animationInProgress holds back input, the tutorial and the closing of the screen.
 */
#include "events/view/menu_event_base.h"

#include "engine/frame/timers.h"
#include "events/model/event_level_info.h"
#include "events/model/seasonal_event_manager.h"
#include "events/view/popups/event_popups.h"
#include "events/view/popups/seasonal_event_win_popup_slide.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/popups/custom_action_sheet.h"

namespace {

constexpr double PauseAfterWinPopup = 0.3;
constexpr char SilentParam[] = "Silent";

} // namespace

MenuEventBase::~MenuEventBase() {
    GameData::Instance().EventLevelData.reset();
    if (!_eventData) return;
    _eventData->OnBoardingStep(-1);
    _eventData->OnFreeBoardingStep(-1);
}

void MenuEventBase::StartDefaultLevel(const LiveSeasonalEventPassport& passport) {
    MenuController& menu = MenuController::Instance();
    // IsSilent reads this shared parameter while the screen is being opened, so it must be set
    // beforehand.
    menu.ParamToOpenScreen = SilentParam;
    auto* screen = qobject_cast<MenuEventBase*>(menu.SilentOpenScreen(passport.EventScreenName()));
    // Cleared before StartLevel, which puts its own value there for the game; clearing later would
    // wipe that value.
    menu.ParamToOpenScreen.clear();
    if (!screen || !screen->_eventData) return;

    Marketing::Instance().SetScreenFromForced("Main Menu");
    screen->StartLevel({0, 0}, false);
    Marketing::Instance().SetScreenFromForced({});
}

bool MenuEventBase::IsSilent() {
    return MenuController::Instance().ParamToOpenScreen == SilentParam;
}

void MenuEventBase::OnCreated() {
    MenuScreen::OnCreated();
    _eventData = SeasonalEventManager::Instance().CurrentEvent();
    // _eventData stays null and SetupScreen is not called; the later hooks test for that null.
    if (!_eventData) return D::LogError("Current seasonal event is not custom.");

    _eventData->Init();
    _caption->SetLocalizationKey(_eventData->TitleKey());
    const EventWinScreenCustomizer& look = _eventData->WinScreenCustomizer();
    if (_backGradient) _backGradient->Apply(look.BackGradient, look.Scenery);
    SetupScreen();
}

void MenuEventBase::OnActivate() {
    MenuScreen::OnActivate();
    if (Marketing::Instance().DisableAllActivity()) return;

    // The screen can be activated many times, and without this each activation would add another
    // timer.
    _everySecondTracker.Cancel();
    _everySecondTracker = Timers::Every(this, 1, 1, [this] { CloseIfEventIsOver(); });
    if (!_eventData) return;

    // Comes before the silent check, so that a screen lying under a game still gets its content.
    RefreshContent();
    if (IsSilent()) return;
    // Step 5 is tried just when step 3 returns false; the free steps below work the same way with
    // 2 and 4.
    if (!_eventData->OnBoardingStep(3)) _eventData->OnBoardingStep(5);
    if (!_eventData->OnFreeBoardingStep(2)) _eventData->OnFreeBoardingStep(4);
    if (!_eventData->TutorialShown()) {
        PostponeAction([this] { OpenTutorialIfDue(); }, _eventData->PopupsDelay());
    } else if (IsInputEnabled()) {
        // Not before the next frame: the controller is still in the middle of opening this screen.
        PostponeAction([this] { CloseIfEventIsOver(); }, 0);
    }
}

// A quick player may be elsewhere by now; the next activation asks again.
void MenuEventBase::OpenTutorialIfDue() {
    if (IsOnTop() && !_animationInProgress && !_eventData->TutorialShown()) OpenTutorial();
}

bool MenuEventBase::IsOnTop() const {
    return MenuController::Instance().CurrentScreen() == this;
}

void MenuEventBase::OnAppear() {
    MenuScreen::OnAppear();
    if (_animationInProgress) SetInputEnabled(false);
}

void MenuEventBase::OnReturnToScreen() {
    if (_animationInProgress) SetInputEnabled(false);
    // The exchange clears the flag as it reads it, so one win popup leads to one
    // FinishCelebration, and a return without such a popup leads to none.
    if (std::exchange(_winPopupOpened, false))
        Timers::After(
            this, PauseAfterWinPopup, [this] { FinishCelebration(); }, TimeScale::Unscaled);
}

void MenuEventBase::FinishCelebration() {
    // Cleared before anything else: CloseIfEventIsOver refuses to act while it is set, and a
    // screen that is covered at this moment must not stay locked for good.
    _animationInProgress = false;
    if (!IsOnTop()) return;
    SetInputEnabled(true);
    // The hook is skipped when the screen has just been told to close.
    if (!CloseIfEventIsOver()) OnCelebrationOver();
}

bool MenuEventBase::CloseIfEventIsOver() {
    // False means that the screen stays for now, even if the event has ended. The timer from
    // OnActivate asks again every second, so an end that falls in a celebration is acted on
    // afterwards.
    if (Marketing::Instance().DisableAllActivity() || _animationInProgress || !IsOnTop()) return false;
    const bool goesOn = _eventData && SeasonalEventManager::Instance().HasEvent() &&
                        _eventData->State() != LiveSeasonalEventPassport::EventState::Expired;
    if (!goesOn) CloseMenu();
    return !goesOn;
}

void MenuEventBase::OpenTutorial() {
    if (_eventData) EventPopups::OpenPopup(*_eventData, EventPopups::PopupType::Tutorial);
}

std::function<float(int)> MenuEventBase::ProgressOf(int container) const {
    // Holds a reference to the event's progress, so each call reads the present value, and the
    // function must not outlive the event.
    return [&progress = _eventData->Progress(), container](int level) {
        return progress.GetLevelProgress({container, level});
    };
}

void MenuEventBase::PlayLevel(QPoint coord) {
    // Negative progress marks a level that was never opened. Zero already counts as opened and
    // brings up the sheet.
    if (_eventData->Progress().GetLevelProgress(coord) < 0) return StartLevel(coord, false);

    auto* sheet = MenuController::Instance().OpenGetMenu<CustomActionSheet>("New Game");
    // The answer comes later, when the screen may be gone, so the callbacks hold a QPointer and do
    // nothing once it is null. The outer lambda makes one callback for each value of restart.
    const auto start = [screen = QPointer(this), coord](bool restart) {
        return [=] {
            if (screen) screen->StartLevel(coord, restart);
        };
    };
    sheet->ClearSheet();
    sheet->AddActionToTop("action_bar_restart", start(true));
    sheet->AddActionToTop("ce_continue", start(false));
    sheet->SetStandAloneButton("action_bar_cancel", {});
    sheet->Build();
}

void MenuEventBase::StartLevel(QPoint coord, bool restart) {
    const auto level = EventLevelInfo::Load(coord, *_eventData);
    if (!level) {
        // The coordinate holds the container in x and the level in y, both from 0, so {0, 4} is
        // logged as level 5 in card 1.
        D::LogError(D::Tag::Gameplay, Format("No level {0} in card {1} of event {2}", coord.y() + 1, coord.x() + 1,
                                             _eventData->EventId()));
        OpenPopUp("Event Level Missing");
        return;
    }
    if (restart) level->ResetCurrentProgress();
    MenuController::Instance().ParamToOpenScreen = "Open CustomEvent";
    OpenMenu("Game");
}

void MenuEventBase::SolveCard(int container) {
    const EventReward reward = SeasonalEventManager::Instance().SolveContainer(*_eventData, container);
    // Set before Celebrate and SetupScreen, so that nothing they set off can close the screen
    // ahead of the popup.
    _animationInProgress = true;
    SetInputEnabled(false);
    Celebrate(container, reward);
    SetupScreen();
}

MenuCustomPopup* MenuEventBase::OpenWinPopup(const QString& picture, const QString& frame, EventReward reward) {
    MenuCustomPopup* popup = EventPopups::OpenPopup(*_eventData, EventPopups::PopupType::Win);
    // Tells OnReturnToScreen that the next return ends a celebration.
    _winPopupOpened = true;

    auto* slide = popup->GetSlideObject<SeasonalEventWinPopupSlide>(0);
    if (frame.isEmpty()) {
        slide->AddMedal(picture);
    } else {
        slide->AddPicture(picture, frame);
    }
    // An amount of zero adds no reward. All additions must precede Animate, which picks the layout
    // by their number.
    if (reward.HintsCount > 0) slide->AddHintsCount(reward.HintsCount);
    if (reward.UnlimitedHintsMin > 0) slide->AddUnlimitedHints(reward.UnlimitedHintsMin);
    slide->Animate();
    MenuController::Instance().PlaySound(SoundCode::WinScreen);
    return popup;
}
