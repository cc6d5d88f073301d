/*
 * Builds the list from GameData and ties each button to the step that opens a game. The number of
 * available difficulties picks the layout: a single one gives continue and restart captions with
 * the level's title, several give the difficulty's name and entries for practice. The click
 * handlers ask GameData again when pressed, so apart from the practice kind they carry no state
 * from the time the list was built.
 */
#include "screens/start/play_buttons.h"

#include "experiments/feature.h"
#include "screens/sheet/menu_action_sheet.h"
#include "screens/start/practice_offer.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"
#include "ui/widgets/buttons_set.h"

namespace {

void ContinueSavedGame() {
    GameData& game = GameData::Instance();
    // Set before the screen is opened, so that the difficulty is already in place when "Game"
    // comes up.
    game.CurrentDifficulty = game.GameToContinue();
    MenuController::Instance().OpenMenu("Game");
}

void ContinuePractice(bool multicolor) {
    GameData& game = GameData::Instance();
    game.CurrentDifficulty = multicolor ? Difficulty::multicolor : Difficulty::basic;
    game.IsMulticolorBasic = multicolor;
    MenuController::Instance().OpenMenu("Game");
}

// With a choice of difficulties the sheet takes over and nothing starts here. Otherwise front() is
// the only one, which relies on the list not being empty.
void TryToStartNewGame() {
    const std::vector<Difficulty> difficulties = GameData::AvailableDifficulties();
    if (difficulties.size() > 1) return MenuActionSheet::Show().Configure();
    GameData::Instance().SetGameDifficulty(difficulties.front());
    MenuController::Instance().StartNewGame();
}

// The first of a list is the blue one.
MenuButton* AddButton(ButtonsSet& buttons, bool first, std::function<void()> onClick) {
    MenuButton* button = buttons.AddButton(std::move(onClick));
    button->setObjectName(first ? "play" : "other_game");
    button->SetupColors(first ? ColorsScheme::Blue : ColorsScheme::White);
    return button;
}

void AddPractice(ButtonsSet& buttons, bool multicolor) {
    // The suffix picks the texts: "start_screen_learn_more" for basic practice,
    // "start_screen_learn_more_multicolor" for multicolour.
    const QString suffix = multicolor ? "_multicolor" : "";
    AddButton(buttons, false, [multicolor] { ContinuePractice(multicolor); })
        ->SetCaption("start_screen_learn_more" + suffix, "start_screen_progr_basic" + suffix)
        ->SetupButton("icons/close", [multicolor] { OfferToSkipPractice(multicolor); });
}

} // namespace

void ConfigureButtons(ButtonsSet& buttons) {
    const std::vector<Difficulty> difficulties = GameData::AvailableDifficulties();
    GameData& game = GameData::Instance();
    const bool single = difficulties.size() == 1;
    // Comes before the questions about a saved game, so that they are asked with the only
    // difficulty already current.
    if (single) game.CurrentDifficulty = difficulties.front();
    const bool started = game.HasStartedGame(game.GameToContinue());
    // Stays null when there is nothing to continue, so the code below touches it only where
    // `started` holds. The new game button then becomes the first, blue one.
    MenuButton* resume = started ? AddButton(buttons, true, ContinueSavedGame) : nullptr;
    MenuButton* fresh = AddButton(buttons, !started, TryToStartNewGame);

    if (single && started) {
        resume->SetCaption("one_line_continue", {}, {}, MenuController::GetCurrentLevelTitle());
        fresh->SetCaption("one_line_restart");
    } else if (single) {
        fresh->SetCaption({}, {}, MenuController::GetCurrentLevelTitle());
    } else {
        if (started) resume->SetCaption("start_screen_continue", game.DifficultyInfo(game.GameToContinue()).Loc());
        fresh->SetCaption("start_screen_new_game");
        if (game.HasBasics()) AddPractice(buttons, false);
        if (game.HasMulticolorBasic() && FeatureExtensions::Enabled(Feature::Multicolor)) AddPractice(buttons, true);
    }
    buttons.Done();
}
