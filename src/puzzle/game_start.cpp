/*
 * Chooses and loads the game for an opening screen, then shows the how-to-play slides that are
 * due. StartOrResumeGame compares the parameter with its known values in turn; one that matches
 * none, or that names a hosted level whose data is absent, ends in ContinueOrBegin. That keeps the
 * game in memory if it can still be played, else tries the save, else loads a new picture.
 * RunTutorialIfNeed works on the game that is loaded by then, since its choice depends on the
 * picture.
 */
#include "puzzle/game_start.h"

#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"

namespace {

// A day or an event level: its saved game when that can be restored, else its picture.
void LoadHostedLevel(GameController& game, const IHostedLevel& level) {
    const QString saved = level.GetSavedGame();
    if (saved.isEmpty() || !game.LoadSavedGame(saved)) game.LoadPicture(level.PictureInfo());
    game.SaveCurrentGame();
}

QString OpenHostedLevel(GameController& game, const IHostedLevel& level) {
    LoadHostedLevel(game, level);
    game.Fire("g_gamescreen");
    // Judged by the level's own progress after the load, not by whether its saved game could be
    // restored.
    return level.Progress() > 0 ? "game_continue" : "game_start";
}

QString Restart(GameController& game) {
    GameData& data = GameData::Instance();
    // A hosted level goes before the collection flag, so the flag counts only when no such level
    // is open.
    if (const auto level = data.HostedLevel()) {
        LoadHostedLevel(game, *level);
    } else if (data.IsMyCollectionGame) {
        game.LoadPicture(data.GetPictureFromCollection());
    } else {
        data.PrepareForRestart();
        game.LoadNewPicture();
    }
    return "game_fail_restart";
}

QString NewGamePlacement() {
    const QString from = Marketing::Instance().ScreenFrom();
    if (from == "Main Menu" || from == "Collection") return "game_start";
    if (from == "Win Screen") return "game_win_start";
    return from == "No Lives" ? "game_fail_restart" : "";
}

QString ContinueOrBegin(GameController& game) {
    GameData& data = GameData::Instance();
    // The game in memory goes on without a reload, an event or a placement. With no lives left, or
    // once solved, it is passed over and the save is tried.
    if (game.HasRecord() && game.Data().liveBalance > 0 && !game.IsFinished()) {
        // This works one way only: a game that is already heartless stays so when the setting is
        // off.
        if (data.IsHeartlessMode() && !game.IsHeartlessMode()) game.Classic().SetActive(true);
        game.UpdateCaption();
        return {};
    }
    const bool hasSave = data.CanContinueGame() || data.ShouldResumeBasic();
    // A new picture is the fallback both for no save and for a save that fails to load.
    if (!hasSave || !game.LoadSavedGame(data.StartedGameData())) game.LoadNewPicture();
    game.Fire("g_gamescreen");
    return hasSave ? "game_continue" : NewGamePlacement();
}

} // namespace

QString StartOrResumeGame(GameController& game, const QString& parameter) {
    GameData& data = GameData::Instance();
    if (parameter == "Closing") return {};
    if (parameter == "Restart") return Restart(game);
    if (parameter == "Add Lives") {
        // The new balance is in the record as soon as this returns, though the hearts show it
        // later, so the save below includes it.
        game.Lives().RestoreLives(data.OutOfLivesReward);
        game.SaveCurrentGame();
        game.Fire("g_gamescreen");
        return {};
    }
    if (parameter == "Add Hint") {
        game.Hints().GrantHint();
        return {};
    }
    if (parameter == "Cancel Hint") {
        game.Hints().SetIsHintMode(false);
        return {};
    }
    if (parameter == "My Collection") {
        game.LoadPicture(data.GetPictureFromCollection());
        game.Fire("g_gamescreen");
        return "game_start";
    }
    if (parameter == "Open DailyChallenge" && data.DailyLevelData) return OpenHostedLevel(game, *data.DailyLevelData);
    if (parameter == "Open CustomEvent" && data.EventLevelData) {
        // Taken before OnOpened, so the placement rests on the progress as it stood until then.
        const QString placement = OpenHostedLevel(game, *data.EventLevelData);
        data.EventLevelData->OnOpened();
        return placement;
    }
    return ContinueOrBegin(game);
}

void RunTutorialIfNeed(GameController& game) {
    if (!game.Screen().IsTopScreen()) return;
    game.Screen().RunWhenAppear([&game] {
        GameData& data = GameData::Instance();
        // Asked again because the action may run later, when another screen may have covered the
        // game. It holds a reference, so the game must still exist by then.
        if (!game.Screen().IsTopScreen()) return;
        if (game.ZoomEnabled() && !data.ZoomTutorShown()) {
            // One call opens one set of slides at most. A multicolour picture with zoom gets the
            // zoom slides on the first call and the multicolour ones on a later call.
            data.SetZoomTutorShown(true);
            game.Screen().OpenHowToPlay(HowToPlay::Zoom);
        } else if (game.IsMulticolor() && !data.MulticolorTutorShown()) {
            data.SetMulticolorTutorShown(true);
            game.Screen().OpenHowToPlay(HowToPlay::Multicolor);
        } else {
            OpenCursorTutor(game);
        }
    });
}

void OpenCursorTutor(GameController& game) {
    GameData& data = GameData::Instance();
    // Only the lowest bit of the stored value counts here: 1 or 3 keeps the slides shut, 0 or 2
    // lets them open.
    if (!data.IsCursorActivated() || (data.CursorTutorShown() & 1) != 0 || !game.Model().IsWide()) return;
    data.SetCursorTutorShown(GameData::CursorTutorSeen);
    game.Screen().OpenHowToPlay(HowToPlay::Cursor);
    game.Fire("g_cursor_popup");
}
