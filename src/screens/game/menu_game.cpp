/*
 * Ties a game controller to the life of its screen. Activation wakes the controller, or loads the
 * current tutorial, and asks for the banner; a block or hide puts an ordinary game to sleep and
 * takes the banner down. The screen also opens the help slides and the win screen for the game.
 * The back key picks its destination from the calendar screen and the flags in GameData, and the
 * ways out other than the calendar's pass through Leave.
 */
#include "screens/game/menu_game.h"

#include "daily_challenge/view/game/menu_dc_screen.h"
#include "engine/frame/routine.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "puzzle/tutorial/game_tutorial.h"
#include "screens/how_to_play/menu_cursor_tutu.h"
#include "screens/win/menu_game_finished.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/menu_popup.h"

using Corvane::DailyChallenge::DCData;
using Corvane::DailyChallenge::DCSource;
using Corvane::DailyChallenge::MenuDCScreen;

namespace {

// Closes whichever screen is current when it is called, which may be after an interstitial.
void CloseTopScreen() {
    MenuController::Instance().CloseCurrentScreen();
}

} // namespace

void MenuGame::OnCreated() {
    MenuScreen::OnCreated();
    Game().SetScreen(this);
    Game().Zoom().OnZoomSwitch.Connect(this, [this](bool) { UpdFramerateState(); });
}

void MenuGame::UpdFramerateState() {
    MenuScreen::UpdFramerateState();
    // Comes after the base call, so that a zoomed board gets 60 whatever rate was chosen there.
    if (Game().IsZoomed()) Time::SetTargetFrameRate(60);
}

void MenuGame::PlayButtonSound() {
    MenuController::PlayButtonSound();
}

bool MenuGame::IsTopScreen() const {
    return MenuController::Instance().CurrentScreen() == this;
}

void MenuGame::OnActivate() {
    MenuScreen::OnActivate();
    DCData::SetSource(DCSource::GameScreen);
    if (auto* tutorial = qobject_cast<GameTutorial*>(_gameController))
        tutorial->LoadCurrentTutorial();
    else
        Game().OnActivate();
    SwitchBanner(true);
}

void MenuGame::OnAppear() {
    MenuScreen::OnAppear();
    _alreadyAppeared = true;
}

void MenuGame::OnBlock() {
    if (!Game().IsTutorial()) Game().OnDeactivate();
    SwitchBanner(false);
}

void MenuGame::OnHide() {
    OnBlock();
    GameData::Instance().IsMulticolorBasic = false;
}

void MenuGame::DisableScreen() {
    if (Game().IsTutorial() && GameData::Instance().HasTutorial()) GameData::Instance().SetHasTutorial(false);
    MenuScreen::DisableScreen();
}

void MenuGame::RunWhenAppear(std::function<void()> action) {
    // Polls once a frame until OnAppear sets the flag. The flag is not reset, so a later call
    // skips the wait.
    StartRoutine(this, [this, action = std::move(action)]() -> Routine {
        while (!_alreadyAppeared) co_await NextFrame();
        action();
    });
}

void MenuGame::OpenHowToPlay(HowToPlay topic) {
    if (auto* slides = MenuController::Instance().OpenGetMenu<MenuCursorTutu>("Cursor Info"))
        slides->Init(topic, true, &Game());
}

void MenuGame::OpenWinScreen(const std::shared_ptr<PictureData>& picture, QQuickItem* board) {
    if (auto* win = MenuController::Instance().OpenGetMenu<MenuGameFinished>("Win Screen"))
        win->SetupWinScreen(*picture, Game().IsTutorial(), board);
}

void MenuGame::SwitchBanner(bool on) {
    // Only showing is conditional; hiding always goes through.
    if (on && (Game().IsTutorial() || !IsTopScreen())) return;
    D::Log(D::Tag::Modules, Format("<b>BANNER show: {0}</b>", on));
    on ? Marketing::Instance().ShowBanner() : Marketing::Instance().HideBanner();
}

void MenuGame::OnBackButton() {
    if (Game().IsTutorial()) return;
    MenuController& menu = MenuController::Instance();
    const GameData& data = GameData::Instance();

    // Checked first, so a calendar without FromStartScreenPanel wins over the collection flags
    // below.
    if (MenuDCScreen* calendar = MenuDCScreen::Find(); calendar && !calendar->DailyChallenge().FromStartScreenPanel) {
        menu.BackToScreen(calendar->Name);
    } else if (data.IsMyCollectionGame && Game().HasChanges()) {
        // Only a collection game with changes asks before it is left; the confirmed exit then goes
        // through Leave as well.
        OpenPopUp("Lost Progress")->onAction.Connect(this, [this] { Leave(CloseTopScreen); });
    } else if (data.IsMyCollectionGame || data.RunFromMyCollection || data.IsSeasonalEvent()) {
        Leave(CloseTopScreen);
    } else {
        Leave([] { MenuController::Instance().BackToScreen("Main Menu"); });
    }
}

void MenuGame::Leave(const std::function<void()>& leave) {
    // False means that no interstitial took the callback, so it is run here at once.
    if (!ShowInterstitial("game_back", leave)) leave();
}
