/*
 * Fills in the parameters of the events that follow a level from the start screen to its finish or
 * to quitting. Some builders also change state: starting and continuing mark the level as open,
 * while finishing counts it, closes it, feeds the rating dialog and queues milestone events on the
 * hub. Running a builder twice for one event would therefore count twice.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "base/format.h"
#include "daily_challenge/model/dc_session.h"
#include "daily_challenge/view/game/daily_data.h"
#include "economy/in_app_controller.h"
#include "experiments/pelmora_config_controller.h"

namespace {

using Corvane::DailyChallenge::DailyData;
using Corvane::DailyChallenge::DCSession;

constexpr auto EvDailyFirstMonth = "daily_first_month";
// Read both where a win queues a milestone and where the milestones get their builders, so a
// number added here takes effect in both.
constexpr std::array SolvedMilestones{5, 10, 30, 50};

const DailyData* PlayedDay() {
    // Gives null when the current level has no daily data or data of another type, so callers must
    // test the result.
    return dynamic_cast<const DailyData*>(GameData::Instance().DailyLevelData.get());
}

QString DifficultyName(Difficulty difficulty) {
    // The difficulty's number is the index, so the order must follow the enumeration. A number
    // outside the list gives "unknown".
    static const QStringList names{"easy", "medium", "hard", "hard_old", "basic", "expert", "multicolor", "one_line"};
    return names.value(static_cast<int>(difficulty), "unknown");
}

void MarkLevelOpen(bool open) {
    // The key holds the difficulty, so opening or finishing an easy level leaves the mark of a
    // medium one as it was.
    const QString key = Marketing::LevelStartedKey(DifficultyName(GameData::Instance().CurrentDifficulty));
    Marketing::Instance().data.SetValue(key, open);
}

void AddCursorShare(EventParameters& parameters, const GameController& game) {
    // The cast drops the fraction: a share of 0.678 is sent as 67.
    parameters["cursor_precentage"] = QString::number(static_cast<int>(game.CursorPercentage() * 100));
}

void AddControlModes(EventParameters& parameters, GameController& game) {
    parameters["cursor_mode"] = GetCursoreMode();
    parameters["zoom_mode"] = GetZoomMode(game);
}

void AddHelpUsed(EventParameters& parameters, GameController& game) {
    const PictureProgressData& record = game.Data();
    // All the lives the player has been given, from which the balance is taken to find those used.
    // With 3 at the start, 1 restored, 1 bonus life and 2 left, that is 5 - 2 = 3.
    const qint64 lives =
        qint64{GameData::Instance().CountHeartsForNewGame()} + record.livesRestored + record.bonusLivesUsed;
    parameters["hint"] = QString::number(record.hintsUsed);
    parameters["live"] = QString::number(lives - record.liveBalance);
}

void AddNextGift(EventParameters& parameters) {
    if (!GameData::Instance().IsInappRewardAvailable()) return;
    const auto milestone = InAppController::Instance().Balance().ProgressBarMotivation.GetMilestoneProgress();
    parameters["next_reward_number"] = QString::number(milestone.Number);
    // Sends what is still to go, not the target: 17 of 20 gives 3.
    parameters["next_reward_level_number"] = QString::number(milestone.TargetValue - milestone.Progress);
}

void GameStart(EventParameters& parameters, const EventContext& context) {
    // Done before the test for a game, so the level is marked as open even when the context has
    // none. That is why this builder is registered without ForGame.
    MarkLevelOpen(true);
    if (!context.game) return;
    SetupUniversalData(parameters, *context.game);
    parameters.Take("time_1s");
    AddCursorShare(parameters, *context.game);
    parameters["zoom_mode"] = GetZoomMode(*context.game);
    AddCoinsBalance(parameters);
}

void GameContinue(EventParameters& parameters, const EventContext& context) {
    MarkLevelOpen(true);
    if (!context.game) return;
    SetupUniversalData(parameters, *context.game);
    AddControlModes(parameters, *context.game);
    AddCoinsBalance(parameters);
}

void NewGame(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelData(parameters, game.LevelId());
    parameters.Take("cursor_mode");
    parameters["progress"] = game.HasChanges() ? "yes" : "no";
    // A basic level is started by the same event, which takes the name for practice here.
    if (GameData::Instance().IsBasic()) Rename(parameters, "g_startscreen_practice");
}

void TodaysDaily(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelIdentity(parameters, game.LevelId(), true);
    if (const DailyData* day = PlayedDay()) {
        // The month comes first: 10 February 2029 is sent as 02/10/2029.
        parameters["dc_date"] = Format("{0:00}/{1:00}/{2} ", day->date.Month(), day->date.Day(), day->date.Year());
    }
    parameters["progress"] = game.HasChanges() ? "yes" : "no";
}

void GameScreen(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelData(parameters, game.LevelId());
    parameters["mode"] = GetGameMode();
    parameters["rules_mode"] = GetRules(game);
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvLastMistakeTime, true);
}

void CountMainWin(Marketing& hub, GameController& game) {
    hub.SetNewLevelsInCollection(hub.NewLevelsInCollection() + 1);
    RateUsController& rateUs = PelmoraConfigController::RateUs();
    // The order matters: a level that needed restored lives counts as a failure before the dialog
    // is considered, while the win itself is registered only after the answer has been stored.
    if (game.Data().livesRestored > 0) rateUs.RegisterEvent(RateEventType::Failure);
    hub.SetRateModuleWantsDialog(rateUs.NeedShowRateUs());
    rateUs.RegisterEvent(RateEventType::Success);
}

void QueueDailyMilestone(Marketing& hub, const DailyData& day) {
    const auto& store = DCSession::Instance().DailyProgress();
    const size_t solved = store.GetCompletedLevels().size();
    // At most one event is queued for a win, and the counts go first: a tenth solved day that also
    // completes a month queues only 10levelsDCsolved.
    if (solved == 5 || solved == 10) {
        hub.AddExtraEvent(Format("{0}levelsDCsolved", solved));
    } else if (store.CheckMonthCompletion(day.date) && hub.data.GetValue(EvDailyFirstMonth) == 0) {
        // Makes the counter differ from 0, so that later months queue nothing.
        Count(EvDailyFirstMonth);
        hub.AddExtraEvent("1monthDCsolved");
    }
}

void GameFinish(EventParameters& parameters, const EventContext& context) {
    Marketing& hub = Marketing::Instance();
    // Stays ahead of the milestone tests below, so that the number of finished levels they read
    // includes this win.
    Count(Marketing::EvLevelFinished);
    MarkLevelOpen(false);
    if (!context.game) return;
    GameController& game = *context.game;
    // Wins in other modes touch neither the collection nor the rating dialog.
    if (GetGameMode() == "main") CountMainWin(hub, game);

    SetupUniversalData(parameters, game);
    AddHelpUsed(parameters, game);
    parameters["status"] = "win";
    AddCursorShare(parameters, game);
    AddCoinsBalance(parameters);
    AddControlModes(parameters, game);
    AddNextGift(parameters);

    const int finished = hub.LevelsFinished();
    if (std::ranges::count(SolvedMilestones, finished) > 0) hub.AddExtraEvent(Format("{0}Solved", finished));
    if (const DailyData* day = PlayedDay()) QueueDailyMilestone(hub, *day);
    // Each period is tested by itself: win 90 queues Every30game, and win 150 queues both. Win 30
    // queues 30Solved as well.
    for (const int period : {30, 50}) {
        if (finished > 0 && finished % period == 0) hub.AddExtraEvent(Format("Every{0}game", period));
    }
}

void GameQuit(EventParameters& parameters, GameController& game, const EventContext&) {
    // A tutorial or a game without a record gets an empty name and no parameters. The test must
    // come before AddHelpUsed, which reads the record.
    if (game.IsTutorial() || !game.HasRecord()) return Rename(parameters, {});
    SetupUniversalData(parameters, game);
    AddHelpUsed(parameters, game);
    parameters["progress"] = QString::number(game.GetAmountOfRight());
    parameters["progress_total"] = QString::number(game.SolidsTotal());
    // A share from 0 to 1, despite its name: 45 of 60 gives 0.75. The divisor is at least 1, so a
    // picture without solids does not divide by zero.
    parameters["progress_percentage"] =
        Format("{0:0.00}", static_cast<double>(game.GetAmountOfRight()) / std::max(game.SolidsTotal(), 1));
    AddCursorShare(parameters, game);
    AddCoinsBalance(parameters);
    AddNextGift(parameters);
}

} // namespace

void AddGameEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_game_start", GameStart);
    hub.SetEventBuilder("g_game_continue", GameContinue);
    hub.SetEventBuilder("g_startscreen_newgame", ForGame(NewGame));
    hub.SetEventBuilder("g_startscreen_DCtoday_play", ForGame(TodaysDaily));
    hub.SetEventBuilder("g_startscreen_DCtoday_continue", ForGame(TodaysDaily));
    hub.SetEventBuilder("g_gamescreen", ForGame(GameScreen));
    hub.SetEventBuilder("g_game_finish", GameFinish);
    hub.SetEventBuilder("g_game_quit", ForGame(GameQuit));
    for (const int count : SolvedMilestones) {
        // These are the names GameFinish queues; each fires a custom event for Firebase, such as
        // solved_10. The count is copied because the loop variable is gone when the builder runs,
        // while the hub is held by reference and must outlive it.
        hub.SetEventBuilder(Format("{0}Solved", count), [&hub, count](auto&, const auto&) {
            hub.FireCustomEvent(Format("solved_{0}", count), {}, CorvaneAnalyticsSystems::EventOptionFirebase);
        });
    }
}
