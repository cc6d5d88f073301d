/*
 * Keeps the open screens in a stack whose last entry is the top one, blocks a screen when another
 * covers it and unblocks it when it is on top again. What happens to the screens beneath a new one
 * is stored as a pending action with a target, set before the screen opens and used up once in
 * OnNewScreenAppeared. Entries go null when their screen is destroyed, so lookups check for that.
 * Closed screens handed to DestroyScreen wait until no menu animation runs.
 */
#include "ui/menu_controller.h"

#include "base/format.h"
#include "engine/game_window.h"
#include "engine/input.h"
#include "engine/io/audio.h"
#include "engine/templates.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_popup.h"

namespace {

const QString StartScreen = "Main Menu";
const QString GameScreen = "Game";

const char* NameOf(MenuController::CVActionOnAppear action) {
    // The action's value is the index, so the names must keep the order of the enum.
    constexpr const char* names[] = {"No", "Disable", "RemoveUntil", "RemoveAll"};
    return names[static_cast<int>(action)];
}

} // namespace

// The handlers look up the top screen when an event comes, as the stack changes between events.
MenuController::MenuController(MenuScreensSettings registry) : _registry(std::move(registry)) {
    AnimationCompleted.Connect(&_lifetime, [this](bool) { OnMenuAnimationComplete(); });
    Input::Instance().BackPressed.Connect(&_lifetime, [this] {
        if (MenuScreen* top = CurrentScreen()) top->HandleBackButton();
    });
    Marketing& marketing = Marketing::Instance();
    marketing.OnAdBlocksScreen.Connect(&_lifetime, [this](bool blocked) {
        if (MenuScreen* top = CurrentScreen()) top->SetBlocked(blocked);
    });
    marketing.OnReportTopScreen.Connect(&_lifetime, [this] {
        if (const MenuScreen* top = CurrentScreen())
            Marketing::Instance().SetCurrentScreenToTrack(top->AnalyticsName());
    });
    marketing.OnBackToStartScreen.Connect(&_lifetime, [this] { BackToStartScreenIfNeeded(); });
}

// Sound and vibration have separate settings, so one can run without the other. A code that is not
// in the table does nothing.
void MenuController::PlaySound(SoundCode code) {
    const auto* item = std::ranges::find(SoundTable, code, &SoundItem::code);
    if (item == std::end(SoundTable)) return;
    const GameData& settings = GameData::Instance();
    if (settings.IsSoundEnabled()) Audio::Instance().Play(item->clip);
    if (Haptics && settings.IsVibrationEnabled() && item->vibrate != HapticPattern::None) Haptics(item->vibrate);
}

// Reads the stage, not the stack, so a screen that has left the stack but still awaits destruction
// can be among them.
QList<MenuScreen*> MenuController::AllScreens() {
    return GameWindow::Instance().Stage()->findChildren<MenuScreen*>(Qt::FindDirectChildrenOnly);
}

// Depth 0 is the top. With three screens depth 2 is the bottom one and depth 3 gives null; the
// check comes first because the unsigned subtraction would wrap.
MenuScreen* MenuController::FromTop(size_t depth) const {
    return depth < _stack.size() ? _stack[_stack.size() - 1 - depth].data() : nullptr;
}

// Searches from the bottom, so of two screens with the same name the lower is found.
MenuScreen* MenuController::GetActiveScreen(const QString& name) const {
    for (MenuScreen* screen : _stack) {
        if (screen && screen->Name == name) return screen;
    }
    return nullptr;
}

MenuScreen* MenuController::Instantiate(const QString& name) const {
    const auto* found = _registry.FindScreen(name);
    if (!found) return nullptr;
    return Templates::Create<MenuScreen>(found->Path, GameWindow::Instance().Stage(), {{"name", name}});
}

void MenuController::OpenSplash() {
    OpenMenu("Splash Screen", true);
}

void MenuController::OpenMainMenu() {
    // An action left over from the closed screen must not hit the ones opened here.
    SetActionOnAppear(CVActionOnAppear::No, {});
    CloseCurrentScreen(true);
    GameData& game = GameData::Instance();
    if (game.TutorialPassed()) return OpenMenu(StartScreen);

    game.SetTutorialProgress({0, 0});
    Marketing::Instance().data.SetValue(Marketing::EvTutuType, 0);
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvTutuStepTime, true);
    // The start screen goes beneath the game, so that closing the game leads back to it.
    OpenMenu(StartScreen, true);
    game.SetGameDifficulty(Difficulty::multicolor);
    OpenMenu(GameScreen, true);
}

void MenuController::OpenMenu(const QString& name, bool immediately) {
    if (MenuScreen* screen = Instantiate(name)) OpenScreenFromScene(screen, immediately);
}

MenuPoPup* MenuController::OpenPopUp(const QString& name) {
    const PopUpSettings* settings = _registry.FindPopUp(name);
    if (!settings) return nullptr;
    MenuPoPup* popup = GeneratePopUp(*settings);
    OpenScreenFromScene(popup, false);
    return popup;
}

MenuPoPup* MenuController::GeneratePopUp(const PopUpSettings& settings) {
    auto* popup = Templates::Create<MenuPoPup>("ui/popups/GenericPopup.qml", GameWindow::Instance().Stage(),
                                               {{"name", settings.Name}});
    popup->Configure(settings);
    return popup;
}

void MenuController::OpenScreenFromScene(MenuScreen* screen, bool immediately) {
    MenuScreen* old = CurrentScreen();
    if (old) {
        // A value left by SilentOpenScreen is kept, so the screen shown below the animation is the
        // one from before the silent opening.
        if (!_screenBelowAnimation) _screenBelowAnimation = old;
        old->SetBlocked(true);
        screen->SetSortingOrder(old->SortingOrder() + 1);
        // By default the new screen covers the old one. An action set earlier, such as
        // RemoveUntil, takes precedence.
        if (_actionOnAppear == CVActionOnAppear::No) SetActionOnAppear(CVActionOnAppear::Disable, old->Name);
    }
    if (!screen->dontTrackParamFrom) Marketing::Instance().SetScreenFrom(old ? old->Name : "newsession");
    // The screen is pushed before Open, so that whatever runs during the opening finds it on top.
    _stack.emplace_back(screen);
    screen->Open(immediately);
    Marketing::Instance().SetActiveScreen(screen->AnalyticsName());
    // The parameter serves one opening.
    ParamToOpenScreen.clear();
    _screenBelowAnimation.clear();
}

MenuScreen* MenuController::SilentOpenScreen(const QString& name) {
    MenuScreen* screen = Instantiate(name);
    if (!screen) return nullptr;
    MenuScreen* old = CurrentScreen();
    if (old) {
        _screenBelowAnimation = old;
        old->SetBlocked(true);
        screen->SetSortingOrder(old->SortingOrder() + 1);
    }
    // The target is the new screen itself: if it appears within Open, it is the one that may be
    // hidden, not the screen below.
    SetActionOnAppear(CVActionOnAppear::Disable, name);
    _stack.emplace_back(screen);
    screen->Open(true);
    screen->SetBlocked(true);
    // This waits for the next screen to appear, which then covers the old one, since
    // OpenScreenFromScene keeps an action that is already set.
    if (old) SetActionOnAppear(CVActionOnAppear::Disable, old->Name);
    return screen;
}

void MenuController::OpenScreenAndCleanQueue(const QString& name, const QString& cleanUntil) {
    // An unknown name must stop here, or the action would stay pending and hit some later screen.
    if (!_registry.FindScreen(name)) return;
    // With A, B and C open, opening D with `cleanUntil` A removes C and B once D has appeared,
    // which leaves A and D.
    if (!cleanUntil.isEmpty()) SetActionOnAppear(CVActionOnAppear::RemoveUntil, cleanUntil);
    OpenMenu(name);
}

void MenuController::StartNewGame() {
    if (IsScreenOpened(GameScreen))
        BackToScreen(GameScreen);
    else
        OpenMenu(GameScreen);
}

void MenuController::CloseCurrentScreen(bool silent) {
    if (_stack.empty()) return;
    MenuScreen* old = CurrentScreen();
    // The entry goes before Hide runs, so that closing hooks see the next screen as the top one.
    // It goes even when its screen is already destroyed, which lets loops that empty the stack
    // end.
    _stack.pop_back();
    MenuScreen* current = CurrentScreen();
    double delay = 0;
    if (old) {
        // Closed before it has appeared: its pending action would later hit a screen that it was not meant for.
        const bool othersAppear =
            std::ranges::any_of(_stack, [](MenuScreen* screen) { return screen && screen->IsAnimating(); });
        if (old->IsAnimating() && !othersAppear) SetActionOnAppear(CVActionOnAppear::No, {});
        _screenBelowAnimation = current;
        delay = old->Hide(silent);
        if (!silent && !old->dontTrackParamFrom) Marketing::Instance().SetScreenFrom(old->Name);
        _screenBelowAnimation.clear();
    }
    if (!current) return;
    Marketing::Instance().SetActiveScreen(current->AnalyticsName());
    current->SetBlocked(false);
    // The screen beneath is unblocked at once, but its return waits for as long as the hiding
    // takes.
    if (delay > 0) current->ReturnAfter(delay);
}

void MenuController::BackToScreen(const QString& name) {
    // CloseCurrentScreen reports no origin for an untracked screen, so the nearest tracked one
    // above the target is reported instead. From Menu, Game and two untracked screens, going back
    // to Menu reports Game.
    if (CurrentScreen() && CurrentScreen()->dontTrackParamFrom) {
        for (size_t depth = 1; FromTop(depth) && FromTop(depth)->Name != name; ++depth) {
            if (FromTop(depth)->dontTrackParamFrom) continue;
            Marketing::Instance().SetScreenFrom(FromTop(depth)->Name);
            break;
        }
    }
    CloseScreensUnderCurrent(name);
    CloseCurrentScreen();
}

void MenuController::CloseScreensUnderCurrent(const QString& before) {
    // Without this check a name that is not open would let the loop remove everything under the
    // top screen.
    if (!IsScreenOpened(before) || !CurrentScreen() || CurrentScreen()->Name == before) return;
    while (GetScreenUnderCurrent() && GetScreenUnderCurrent()->Name != before) RemoveScreenUnderCurrent();
}

void MenuController::RemoveScreenUnderCurrent() {
    // Its closing hooks may change the stack.
    const QPointer<MenuScreen> screen = GetScreenUnderCurrent();
    if (screen) screen->Hide(true);
    // Erases by pointer, not by position, as the hooks may have moved the entry. If Hide destroyed
    // the screen, both the copy and the entry are null and still match.
    std::erase(_stack, screen);
}

// Closes every screen, the old start screen included, from the top down and silently, then opens a
// new start screen. Does nothing when no start screen is open.
void MenuController::BackToStartScreenIfNeeded() {
    if (!IsScreenOpened(StartScreen)) return;
    SetActionOnAppear(CVActionOnAppear::No, {});
    while (!_stack.empty()) {
        ParamToOpenScreen = "Closing";
        CloseCurrentScreen(true);
    }
    OpenMenu(StartScreen, true);
}

// The latest action wins. Replacing a pending one is logged, while clearing with No is silent.
void MenuController::SetActionOnAppear(CVActionOnAppear action, const QString& target) {
    if (action != CVActionOnAppear::No && _actionOnAppear != CVActionOnAppear::No) {
        D::LogWarning(D::Tag::Screens, Format("* ActionOnAppear * is already SET: {0}; New act: {1}",
                                              NameOf(_actionOnAppear), NameOf(action)));
    }
    _actionOnAppear = action;
    _actionOnAppearTarget = target;
}

void MenuController::OnNewScreenAppeared() {
    // The action is taken out before it is carried out, so it runs once, and one set by a closing
    // hook meanwhile is kept for the next screen.
    const CVActionOnAppear action = std::exchange(_actionOnAppear, CVActionOnAppear::No);
    const QString target = std::exchange(_actionOnAppearTarget, {});
    if (action == CVActionOnAppear::No || !CurrentScreen()) return;
    if (action == CVActionOnAppear::RemoveAll) {
        while (_stack.size() >= 2) RemoveScreenUnderCurrent();
        return;
    }
    if (action == CVActionOnAppear::RemoveUntil) {
        CloseScreensUnderCurrent(target);
        // The removed screens leave a gap in the order: over a screen of order 1, a top screen of
        // order 4 moves down to 2.
        if (const MenuScreen* under = GetScreenUnderCurrent())
            CurrentScreen()->SetSortingOrder(under->SortingOrder() + 1);
    }
    // After RemoveUntil the target is the screen now directly beneath; after Disable it is the one
    // named when the action was set.
    MenuScreen* covered = GetActiveScreen(target);
    if (covered && CurrentScreen()->disableElementUnderIt) covered->HideScreen();
}

void MenuController::DestroyScreen(MenuScreen* screen) {
    _screensToDelete.emplace_back(screen);
}

void MenuController::OnMenuAnimationComplete() {
    if (MenuScreen::RunningAnimationsCount() > 0) return;
    // The queue is emptied before the loop, so a screen queued during the destruction waits for
    // the next completed animation and does not disturb the iteration.
    for (MenuScreen* screen : std::exchange(_screensToDelete, {})) Templates::Destroy(screen);
}
