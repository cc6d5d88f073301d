/*
 * Passes one finished game on to the services that count it, then, for an ordinary level, moves
 * the player's progress on by one. Daily challenges, collection games and seasonal events leave
 * that progress alone.
 */
#include "puzzle/victory.h"

#include "economy/in_app_controller.h"
#include "engine/frame/clock.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "puzzle/game_controller.h"
#include "state/game_data.h"

namespace {

void AdvanceToNextLevel(GameData& data) {
    data.DifficultyInfo().TryAppendProgress();
    data.SetProgress(data.Progress() + 1);
    if (data.LevelIsMulticolorBasic()) {
        data.SkipMulticolorBasic();
        data.IsMulticolorBasic = true;
    }
}

} // namespace

void RecordVictory(GameController& game) {
    GameData& data = GameData::Instance();
    const LevelStatistic statistic = data.StatisticForLevel(game.LevelId(), 0, game.Data().LevelDuration());
    D::Log(D::Tag::Marketing, Format("Time for level '{0}': {1}", game.LevelId(), statistic.TimeFirst));
    game.Fire("g_game_finish");
    InAppController::Instance().OnLevelPassed();
    data.StatsManager.OnLevelPassed();

    // This comes before AdvanceToNextLevel, so the record takes the difficulty as it stands before
    // the progress moves.
    if (!data.IsBasic() && !data.IsDailyChallenge())
        data.CompletionProgress.AddRecord({Time::Now(), data.CurrentDifficulty});
    // Tested first, so a daily challenge never reaches the progress step, whatever the other flags
    // say.
    if (data.IsDailyChallenge())
        Marketing::Instance().RenewDailyNotification();
    else if (!data.IsMyCollectionGame && !data.IsSeasonalEvent())
        AdvanceToNextLevel(data);
}
