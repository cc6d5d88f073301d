/*
 * Offers the difficulties of a new game and starts the game when the sheet goes away. A choice
 * stores the difficulty, sets a flag and closes the sheet; DisableScreen reads the flag and starts
 * the game. Cancel closes without the flag, so nothing starts.
 */
#include "screens/sheet/menu_action_sheet.h"

#include "engine/templates.h"
#include "marketing/marketing.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto ChoiceEvent = "g_gamenewmenu_tab";

} // namespace

MenuActionSheet& MenuActionSheet::Show() {
    return *MenuController::Instance().OpenGetMenu<MenuActionSheet>("New Game");
}

void MenuActionSheet::Configure() {
    const std::vector<Difficulty> difficulties = GameData::AvailableDifficulties();
    // StartNewGame and OnCancel close the sheet themselves.
    _closeAfterClick = false;
    ClearSheet();
    // Each action goes on top of those before it, so the list is walked backwards. For A, B, C the
    // sheet gets C, then B, then A, and A ends up at the top.
    for (auto each = difficulties.rbegin(); each != difficulties.rend(); ++each) {
        const Difficulty difficulty = *each;
        AddActionToTop(GameData::Instance().DifficultyInfo(difficulty).Loc(), [=, this] { StartNewGame(difficulty); });
    }
    SetStandAloneButton("action_bar_cancel", [this] { OnCancel(); });
    Build();
}

void MenuActionSheet::AddPicture(const QImage& sprite, const QString& name) {
    auto* frame = Templates::Create<PictureFrame>(PictureFrame::Template, PictureHolder());
    frame->SetupPicture(sprite, true, name);
    AddTemplate(frame);
}

void MenuActionSheet::StartNewGame(Difficulty difficulty) {
    GameData::Instance().IsMulticolorBasic = false;
    GameData::Instance().SetGameDifficulty(difficulty);
    Marketing::Instance().FireAutoEvent(ChoiceEvent);
    // Must be set before CloseMenu, because DisableScreen looks at it.
    _openGameScreenOnClose = true;
    CloseMenu();
}

void MenuActionSheet::OnCancel() {
    Marketing::Instance().FireAutoEvent(ChoiceEvent, {.text = "cancel"});
    CloseMenu();
}

void MenuActionSheet::OnActivate() {
    CustomActionSheet::OnActivate();
    GameData& game = GameData::Instance();
    // With no game open, a leftover basic game must not decide the difficulty, which falls back to
    // easy.
    if (!MenuController::Instance().IsScreenOpened("Game") && game.IsBasic()) game.CurrentDifficulty = Difficulty::easy;
}

void MenuActionSheet::DisableScreen() {
    if (_picture) _picture->UnloadTexture();
    if (_openGameScreenOnClose) MenuController::Instance().StartNewGame();
    CustomActionSheet::DisableScreen();
}
