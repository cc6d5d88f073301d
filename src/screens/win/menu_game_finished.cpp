/*
 * Takes a finished level from the reveal to the next screen in steps that each run once: the first
 * half of the reveal, OnAppear with its dialog or advertisement, ResumeAppearAnimation and
 * OnWinAnimationComplete. Flags guard the last two, since callbacks, a timeout and an early exit
 * can all reach them. Button presses go through Leave, which completes the reveal before it
 * navigates. SetupButtons words the buttons and Continue decides where they lead, both from the
 * kind of game in GameData, so a change to one usually needs the other.
 */
#include "screens/win/menu_game_finished.h"

#include "daily_challenge/view/game/menu_dc_screen.h"
#include "economy/happy_hours/happy_hours.h"
#include "engine/frame/timers.h"
#include "engine/tween/tweens.h"
#include "events/model/event_level_info.h"
#include "events/view/win_screen_dressing.h"
#include "experiments/feature.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "screens/sheet/menu_action_sheet.h"
#include "screens/start/menu_main.h"
#include "screens/start/practice_offer.h"
#include "state/game_data.h"
#include "ui/labels.h"
#include "ui/menu_controller.h"
#include "ui/popups/menu_tutu_message.h"

using Corvane::DailyChallenge::MenuDCScreen;

namespace {

// A rate dialog or an advertisement that never reports back holds the screen no longer than this.
constexpr double LongestInterruption = 60;

bool SingleDifficulty() {
    return GameData::AvailableDifficulties().size() == 1;
}

// Needs both: the level just played is a practice one, and there are practice levels left.
bool HasMorePractice(GameData& data) {
    return data.IsBasic() && data.HasBasics();
}

bool HasMoreMulticolorPractice(GameData& data) {
    return data.LevelIsMulticolorBasic() && data.HasMulticolorBasic();
}

void Fire(const QString& event, const EventContext& context = {}) {
    Marketing::Instance().FireAutoEvent(event, context);
}

void ShowTutorialMessage(const QString& textKey, int avatar, const QString& buttonKey = {}) {
    if (auto* message = MenuController::Instance().OpenGetMenu<MenuTutuMessage>("Tutorial Message"))
        message->Configure(textKey, avatar, buttonKey);
}

} // namespace

MenuGameFinished::MenuGameFinished(QQuickItem* parent) : MenuPoPup(parent) {
    _reveal.IsCrowded = [this] { return _rewards.ShowsGiftBarAndBonus(); };
    // Taking the bonus counts as pressing continue, so it goes through Leave too.
    _rewards.OnBonusTaken.Connect(this, [this] { OnContinueClicked(); });
}

double MenuGameFinished::AnimateAppear() {
    // Raised for the motion; OnWinAnimationComplete brings it down to 30. The subtitle waits until
    // the title has faded in, 1.2 + 0.5 + 0.45 = 2.15 seconds after delayToAppear.
    Time::SetTargetFrameRate(60);
    MenuController::Instance().PlaySound(SoundCode::WinScreen);
    return _reveal.ScheduleFrameAndTitle(delayToAppear, [this] { AppearSubtitleIfNeeded(); });
}

void MenuGameFinished::SetupWinScreen(const PictureData& picture, bool isTutor, QQuickItem* board) {
    // Must come first, because SetupButtons and ReportWin both branch on it.
    _isTutorScreen = isTutor;
    _reveal.resultImage->SetTexture(picture.texFrom);
    SetupPictureLabel(picture);
    SetupButtons();
    ReportWin();
    if (const auto level = EventLevelInfo::Current())
        CustomizeScreen(level->Event().WinScreenCustomizer(), _reveal.effectsBackground, _reveal.backgroundRays);
    _rewards.SetupPresent();
    _reveal.StartFromBoard(board, delayToAppear);
}

void MenuGameFinished::SetupPictureLabel(const PictureData& picture) {
    const QString id = picture.Id();
    // Takes what follows the first dot: "animals.red fox" gives "red fox". Without a dot indexOf
    // returns -1, so mid(0) keeps the whole id.
    const QString key = id.mid(id.indexOf('.') + 1).trimmed();
    const QString name = LocalizationManager::GetTranslationForContent(key);
    // A translation equal to its key is taken as missing. The picture's own localized name then
    // steps in, and if that is empty the key itself is shown.
    Labels::SetLiteral(description, name == key && !picture.NameLocalized.isEmpty() ? picture.NameLocalized : name);
}

void MenuGameFinished::OnActivate() {
    MenuPoPup::OnActivate();
    // The player may have skipped the practice in a popup since the last activation, which changes
    // the buttons that apply.
    SetupButtons();
    _reveal.FollowLayout();
    _rewards.OnActivate();
    // After the popup that closes now has let go of the screen.
    if (auto leave = std::exchange(_leaveOnActivate, {})) Timers::After(this, 0, std::move(leave));
}

// The buttons are set up again at every activation, and these are said once a win.
void MenuGameFinished::ReportWin() {
    GameData& data = GameData::Instance();
    if (SingleDifficulty()) return;
    if (_isTutorScreen) {
        Fire("g_tutorial_completed");
        Fire("g_tutorial_1_10");
    } else if (data.IsBasic() && !data.HasBasics()) {
        Marketing::Instance().FireCustomEvent("g_basic_completed");
    }
}

void MenuGameFinished::SetupButtons() {
    GameData& data = GameData::Instance();
    QString continueKey = SingleDifficulty() ? "one_line_next" : "win_screen_new_game";
    // The defaults suit an ordinary game; each branch below changes only what differs. The first
    // match wins, so the tutorial and basic practice are settled before the other kinds are looked
    // at.
    bool showsContinue = true, showsMenu = true, showsPractice = false;

    if (_isTutorScreen && !SingleDifficulty()) {
        // Without practice to follow, the only way on is to finish the tutorial, so the menu
        // button goes.
        showsMenu = data.IsTutorWithBasic();
        continueKey = showsMenu ? "start_screen_learn_more" : "win_screen_finish_tutor";
    } else if (data.IsBasic() && !SingleDifficulty()) {
        // While practice is left, a player whose tutorial includes it keeps the continue button
        // under a "learn more" caption. For others the swap hides that button and shows the
        // practice button instead. With none left the defaults stand.
        if (data.HasBasics() && data.IsTutorWithBasic())
            continueKey = "start_screen_learn_more";
        else if (data.HasBasics())
            std::swap(showsContinue, showsPractice);
    } else if (HasMoreMulticolorPractice(data)) {
        // Here the practice button is added beside continue and does not replace it, since
        // continue leads to the choice of difficulty.
        showsPractice = true;
        _practiceButton->SetCaption("start_screen_learn_more_multicolor", "start_screen_progr_basic_multicolor")
            ->SetupButton("icons/close", [] { OfferToSkipPractice(true); });
    } else if (data.IsDailyChallenge()) {
        Labels::ShowKey(caption, "dc_daily_complete");
        continueKey = "continue";
        showsMenu = false;
    } else if (data.IsSeasonalEvent()) {
        continueKey = "ce_continue";
        showsMenu = false;
    } else if (data.IsMyCollectionGame) {
        continueKey = "mc_title";
        showsMenu = false;
    }

    _continueButton->SetCaption(continueKey);
    if (data.IsMyCollectionGame) _continueButton->SetIcon("collection", true, true);
    _continueButton->setVisible(showsContinue);
    _menuButton->setVisible(showsMenu);
    _practiceButton->setVisible(showsPractice);
    // The rewarded button gets the same words as continue, because it ends in the same step.
    _rewards.SetupRewardedButton(LocalizationManager::GetTranslation(continueKey));
}

void MenuGameFinished::AppearSubtitleIfNeeded() {
    const GameData& data = GameData::Instance();
    // Daily challenges are not ruled out here, as they are dealt with first below. The games that
    // match neither case leave the caption as it is.
    const bool isRegular = !data.IsBasic() && !_isTutorScreen && !data.IsSeasonalEvent() && !data.IsMyCollectionGame;
    if (data.IsDailyChallenge()) {
        Labels::SetLiteral(_dcDate, data.DailyLevelData->DateString());
        _dcIco->SetSource("icons/calendar");
    } else if (isRegular && FeatureExtensions::Enabled(Feature::MyCollection)) {
        Labels::ShowKey(_dcDate, "mc_added");
        _dcIco->SetSource("icons/collection");
    } else {
        return;
    }
    Tweens::Fade(_dcCaption, 1, 0.45);
}

void MenuGameFinished::OnAppear() {
    MenuPoPup::OnAppear();
    Marketing& marketing = Marketing::Instance();
    // The dialog or advertisement may report back after the screen is destroyed, so the callback
    // checks a guarded pointer.
    const auto resume = [self = QPointer(this)] {
        if (self) self->ResumeAppearAnimation();
    };
    // A tutorial win is never interrupted. Otherwise the rate dialog has the first chance, and the
    // interstitial is tried only if the dialog did not show. If neither takes over, nobody will
    // call `resume`, so it is called here.
    if (_isTutorScreen || !(marketing.TryToShowRateDialog(resume) || ShowInterstitial("game_win", resume))) resume();
    if (marketing.DisableAllActivity()) AppearSubtitleIfNeeded();

    Timers::After(this, LongestInterruption, [this] {
        // Once the controls are there, a late timer must not lift a block that something else has
        // put on the screen.
        if (_isControlsAppeared) return;
        SetBlocked(false);
        ResumeAppearAnimation();
    });
}

void MenuGameFinished::ResumeAppearAnimation() {
    // The first caller wins, be it the callback or the timeout; a later one finds the flag set and
    // does nothing.
    if (std::exchange(_isControlsAppeared, true)) return;
    Time::SetTargetFrameRate(60);
    _rewards.Present();
    _reveal.ShowControls([this] { OnWinAnimationComplete(); });
}

void MenuGameFinished::OnWinAnimationComplete() {
    // Both the end of the picture's move and CompleteReveal lead here, so the flag keeps the
    // popups and rewards below from coming twice.
    if (std::exchange(_isAnimationComplete, true)) return;
    Time::SetTargetFrameRate(30);
    // Stands before the check for leaving, so the calendar hears of the win even if the screen is
    // being closed.
    if (MenuDCScreen* calendar = MenuDCScreen::Find())
        calendar->DailyChallenge().OnWinAnimationComplete(_reveal.resultImageContainer);
    // Closed from elsewhere, the screen has nobody left to show its popups to.
    if (_isLeaving) return;
    UpdateHappyHours();
    ShowTutorialMessageIfNeeded();
    _rewards.OnPictureInPlace();
}

void MenuGameFinished::CompleteReveal() {
    // Whether or not this already sets off OnWinAnimationComplete, the flag there keeps it to a
    // single run.
    _reveal.FinishControls();
    // Also when the second half had not begun.
    OnWinAnimationComplete();
}

// The buttons work while they slide in. A player that quick still gets the end of the reveal first, and goes on once
// what it opened over the screen is closed; the offers that come after the reveal wait for a later win.
void MenuGameFinished::Leave(std::function<void()> leave) {
    _rewards.OnLeaving();
    CompleteReveal();
    // CompleteReveal may have opened a happy hours popup or a tutorial message. The step then
    // waits for OnActivate, and a newer one replaces it, so only the last choice is carried out.
    if (MenuController::Instance().CurrentScreen() == this)
        leave();
    else
        _leaveOnActivate = std::move(leave);
}

void MenuGameFinished::UpdateHappyHours() {
    // Run at once when happy hours are on, or handed to the start popup, which may call it after
    // this screen is gone; hence the guarded pointer.
    const auto showBadge = [self = QPointer(this)] {
        if (!self) return;
        self->_happyCounter->setVisible(true);
        self->_happyCounter->Timer()->OnTimerFinished.Connect(self,
                                                              [] { HappyHours::Controller().TryShowFinishHhPopUp(); });
    };
    IHhController& happyHours = HappyHours::Controller();
    // Three cases in order: already running shows the badge, able to start offers them and leaves
    // the badge to the popup, and anything else tries the popup for their end.
    if (happyHours.IsHhStarted())
        showBadge();
    else if (happyHours.CanStartHhEvent(HhType::Session))
        happyHours.ShowStartHhPopUp(showBadge);
    else
        happyHours.TryShowFinishHhPopUp();
}

void MenuGameFinished::ShowTutorialMessageIfNeeded() {
    GameData& data = GameData::Instance();
    if (!data.IsTutorWithBasic()) return;
    if (_isTutorScreen && data.IsOneLine()) {
        ShowTutorialMessage("one_line_tutor_complete", 0, "one_line_tap_to_continue");
        Fire("g_tutorial_completed");
    } else if (_isTutorScreen) {
        ShowTutorialMessage("win_screen_tutor_finish", 0);
    } else if (data.IsBasic() && !data.HasBasics()) {
        ShowTutorialMessage("win_screen_practice_finish", 0);
    }
}

void MenuGameFinished::OnContinueClicked() {
    Leave([this] { Continue(); });
}

void MenuGameFinished::Continue() {
    GameData& data = GameData::Instance();
    MenuController& menu = MenuController::Instance();
    if (data.IsDailyChallenge()) return menu.BackToScreen(MenuDCScreen::ScreenName);
    if (data.IsSeasonalEvent()) return menu.BackToScreen(data.EventLevelData->EventScreenName());

    if (_isTutorScreen && !SingleDifficulty()) {
        // This tutorial has no practice after it. If the tutorial flag still stands the screen
        // just closes; otherwise the player is taken to the start screen with a closing message.
        if (!data.IsTutorWithBasic()) return data.HasTutorial() ? CloseMenu() : FinishShortTutorial();
        Fire("g_tutorial", {.text = "Continue Practice"});
        data.CurrentDifficulty = Difficulty::basic;
        menu.CloseScreensUnderCurrent("Main Menu");
    } else if (SingleDifficulty() || !HasMorePractice(data)) {
        // Checked ahead of the difficulties, so a collection game returns to its collection even
        // when there is only one difficulty.
        if (data.IsMyCollectionGame) return menu.BackToScreen("Collection");
        if (!SingleDifficulty()) return MenuActionSheet::Show().Configure();
        data.CurrentDifficulty = GameData::AvailableDifficulties().front();
    }
    // Reached in three ways: from the tutorial into practice, with a single difficulty, and with
    // more basic practice left, where the current difficulty stays as it is.
    menu.StartNewGame();
}

void MenuGameFinished::FinishShortTutorial() {
    MenuMain* start = MenuMain::Find();
    // The lock is held until the message is open and the events are sent, so the start screen's
    // popups stay back while it comes to the top. `start` is null if that screen is not open.
    if (start) start->BackLocked = true;
    MenuController::Instance().BackToScreen("Main Menu");
    ShowTutorialMessage("tutorial_step_12", 1);
    Fire("g_tutorial_1_11");
    if (Marketing::Instance().data.GetValue(Marketing::EvTutuType, 0) == 0) Fire("TutorialDone");
    if (start) start->BackLocked = false;
}

void MenuGameFinished::OnBackToMenuClicked() {
    Leave([this] { BackToMenu(); });
}

void MenuGameFinished::BackToMenu() {
    MenuController& menu = MenuController::Instance();
    // An open collection takes precedence over the start screen, whatever kind of game was played.
    if (menu.IsScreenOpened("Collection")) return menu.BackToScreen("Collection");
    if (_isTutorScreen && GameData::IsTutorWithBasic()) Fire("g_tutorial", {.text = "Main"});
    menu.BackToScreen("Main Menu");
}

void MenuGameFinished::StartNewGame() {
    // The question is asked inside the deferred step, so practice skipped between the press and
    // the exit is taken into account. Unlike Continue, this goes straight on with multicolour
    // practice as well.
    Leave([] {
        GameData& data = GameData::Instance();
        if (HasMorePractice(data) || HasMoreMulticolorPractice(data))
            MenuController::Instance().StartNewGame();
        else
            MenuActionSheet::Show().Configure();
    });
}

void MenuGameFinished::OnSizeChanged() {
    MenuPoPup::OnSizeChanged();
    // The picture's place is computed and not bound to the layout, so a resize has to place it
    // again.
    _reveal.FollowLayout();
}

void MenuGameFinished::OnHide() {
    // Set before the reveal is completed, so that OnWinAnimationComplete stops short of its popups
    // and rewards.
    _isLeaving = true;
    CompleteReveal();
    _rewards.OnHide();
}

// A white veil comes down, and lifts from the next screen.
double MenuGameFinished::AnimateDisappear() {
    if (IsNoDelay()) return 0;
    Time::SetTargetFrameRate(60);
    // Lasts 0.7 seconds in all. The panel is hidden at 0.35, when the veil is fully opaque, so its
    // vanishing is not seen.
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(animFader, 1, 0.35))
        .AppendCallback([this] { panel->setVisible(false); })
        .Append(Tweens::Fade(animFader, 0, 0.35))
        .SetEase(Ease::InOutSine)
        .Duration();
}
