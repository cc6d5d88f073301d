/*
 * Shows the solved pictures of one difficulty and starts games from them. Each activation marks
 * the game state as a collection game and refreshes the grid; a tap builds an action sheet whose
 * restart action leads to StartNewGame. That method turns the list index into a level and opens
 * the game screen. The two collection flags in GameData outlive the change of screen, and MenuGame
 * reads them to choose its way back.
 */
#include "screens/collection/menu_collection.h"

#include "engine/frame/clock.h"
#include "native/app_events.h"
#include "screens/sheet/menu_action_sheet.h"
#include "screens/start/menu_main.h"
#include "screens/wakeup_report.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto AppearEvent = "g_mycollection";

Difficulty ShownDifficulty() {
    return GameData::AvailableDifficulties().front();
}

} // namespace

void MenuCollection::OnCreated() {
    MenuScreen::OnCreated();
    _levelsList->OnClickItem.Connect(this, [this](int pictureNum) { OnClickItem(pictureNum); });
    AppEvents::Instance().OnAppFocus.Connect(this, [this](bool focused) {
        if (focused && isVisible()) ReportWakeup(AppearEvent);
    });
}

void MenuCollection::OnOpen() {
    Marketing::Instance().SetMcVisited(true);
    GameData::Instance().RunFromMyCollection = true;
}

void MenuCollection::OnActivate() {
    MenuScreen::OnActivate();
    GameData& game = GameData::Instance();
    // Set on each activation, not only in OnOpen, because StartMainGame clears it.
    game.IsMyCollectionGame = true;
    Marketing::Instance().FireAutoEvent(AppearEvent);
    _tabBar->Set(TabBarView::MyCollection);
    if (game.IsOneLine()) _newGameButton->SetCaption({}, {}, MenuController::GetDiffLevelTitle(ShownDifficulty()));
    RefreshPictures();
}

// The grid stays where the player left it unless there are new pictures.
void MenuCollection::RefreshPictures() {
    const Difficulty difficulty = ShownDifficulty();
    auto pictures = GameData::Instance().GetLevelsForDifficulty(difficulty, difficulty == Difficulty::one_line);
    // A differing count is the sign of new pictures; with an equal count the fetched list is
    // dropped and the old one stays.
    if (!_levelsList->Pictures() || pictures->Count() != _levelsList->ItemsCount())
        _levelsList->SetData(std::move(pictures));
}

void MenuCollection::OnClickItem(int pictureNum) {
    _levelsList->StopScroll();
    MenuActionSheet& sheet = MenuActionSheet::Show();
    // The action runs after the sheet has closed, when this screen may be gone, hence the guarded
    // pointer.
    const auto replay = [screen = QPointer(this), pictureNum] {
        if (screen) screen->StartNewGame(pictureNum);
    };
    sheet.AddActionToTop("action_bar_restart", replay, false, {}, {.Font = {}, .ActionAfterClose = true});
    sheet.SetStandAloneButton("action_bar_cancel", {});
    sheet.Build();
    if (const auto picture = _levelsList->Pictures()->Item(pictureNum)) sheet.AddPicture(picture->Color, picture->Id);
}

void MenuCollection::StartNewGame(int pictureNum) {
    // The sheet opened by TestActionSheet passes -1, so its restart action ends here.
    if (!AppEvents::Instance().AbTestsInited || pictureNum < 0) return;
    GameData& game = GameData::Instance();
    game.CurrentDifficulty = _levelsList->Pictures()->GetPictureDifficulty(pictureNum);
    game.CollectionPictureNum = _levelsList->Pictures()->PassedLevelIndexToLevel(pictureNum);
    MenuController::Instance().ParamToOpenScreen = "My Collection";
    OpenMenu("Game");
}

void MenuCollection::StartMainGame() {
    GameData& game = GameData::Instance();
    game.IsMyCollectionGame = false;
    game.CurrentDifficulty = ShownDifficulty();
    OpenMenu("Game");
}

void MenuCollection::HideScreen() {
    // Set before the base call, so that a width change while the screen hides doesn't refit the
    // columns; OnUnblock lifts it.
    _levelsList->SetScreenHiding(true);
    MenuScreen::HideScreen();
}

void MenuCollection::DisableScreen() {
    _levelsList->SetScreenHiding(true);
    // A newer collection may have been opened to take this one's place.
    const auto* top = qobject_cast<MenuCollection*>(MenuController::Instance().CurrentScreen());
    // With another collection on top the flags stay, since they now serve that one.
    if (!top || top == this) {
        GameData::Instance().IsMyCollectionGame = false;
        GameData::Instance().RunFromMyCollection = false;
    }
    MenuScreen::DisableScreen();
}

double MenuCollection::AnimateDisappear() {
    Time::SetTargetFrameRate(60);
    // A start screen below runs the transition itself and gives its length; otherwise this screen
    // slides out to the right.
    if (auto* start = qobject_cast<MenuMain*>(MenuController::Instance().ScreenBelowAnimation()))
        return start->AnimateAppearFromLeft(this);
    return GetAnimationTime(AnimationSlideOut(animFader, Right, PanelBelow()));
}
