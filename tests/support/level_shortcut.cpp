/*
 * Takes the game to a level by changing its state directly instead of sending input. SkipToLevel
 * waits for the start, leaves an open game and moves the progress; OpenLevel builds on it and
 * opens the screen.
 */
#include "support/level_shortcut.h"

#include "picture/picture_data.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

void SkipToLevel(Playtest& game, int size, Difficulty difficulty) {
    MenuController& menu = MenuController::Instance();
    GameData& data = GameData::Instance();
    if (!game.WaitUntil([&] { return menu.IsScreenOpened("Main Menu") || menu.IsScreenOpened("Game"); }, 20))
        throw std::runtime_error("The game did not start.");
    data.SetMulticolorTutorShown(true);
    data.SetZoomTutorShown(true);
    data.SetCursorTutorShown(GameData::CursorTutorSeen);
    // The parameter is set before each close and cleared after the loop, so that it is not left
    // for a later screen.
    while (menu.IsScreenOpened("Game")) {
        menu.ParamToOpenScreen = "Closing";
        menu.CloseCurrentScreen(true);
    }
    menu.ParamToOpenScreen.clear();
    game.Wait(0.1);

    data.SetGameDifficulty(difficulty);
    DifficultyData& levels = data.DifficultyInfo();
    // The width alone is compared and the first match wins: for widths 5, 10, 10, size 10 picks
    // index 1.
    for (int level = 0; level < levels.LevelsCount(); ++level)
        if (levels.Level(level)->size.width() == size) return levels.SetProgress(level);
    throw std::runtime_error("There is no level of that size.");
}

void OpenLevel(Playtest& game, int size, Difficulty difficulty) {
    SkipToLevel(game, size, difficulty);
    MenuController::Instance().OpenMenu("Game");
    game.Await("Game");
}
