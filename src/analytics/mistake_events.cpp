/*
 * Fills in the parameters of the game screen events: mistakes, misclicks, hints, running out of
 * lives and boards without a solution. AddMistakeEventBuilders ties each event name to a builder,
 * and ForGame skips the builder when the event carries no game. The builders share groups of
 * level, progress and mode values and then add their own, a later write replacing an earlier one
 * under the same key. Several also change state, such as a stored counter, a timestamp or a flag
 * on the level, so a builder should run once per event.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "base/format.h"
#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"

namespace {

void AddProgress(EventParameters& parameters, const GameController& game) {
    parameters["progress_dots"] = Format("{0:0.00}", game.GetSolvedPercent(true));
    parameters["progress_cross"] = Format("{0:0.00}", game.GetSolvedPercent(false));
}

void AddLevelAndProgress(EventParameters& parameters, const GameController& game) {
    SetupLevelData(parameters, game.LevelId());
    AddProgress(parameters, game);
}

void AddModes(EventParameters& parameters, GameController& game) {
    parameters["mode"] = GetGameMode();
    parameters["rules_mode"] = GetRules(game);
    parameters["zoom_mode"] = GetZoomMode(game);
}

void AddMistakeKind(EventParameters& parameters, const GameController& game) {
    parameters["what_was_mistake"] = game.Mode() ? "dot" : "cross";
}

// The key "type" also carries the rules in SetupUniversalData, so if both fill the same
// parameters, the later one wins.
void AddInAppType(EventParameters& parameters) {
    parameters["type"] = FeatureExtensions::Enabled(Feature::InApps) ? "inapp" : "default";
}

void Mistake(EventParameters& parameters, GameController& game, const EventContext&) {
    AddLevelAndProgress(parameters, game);
    AddMistakeKind(parameters, game);
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvLastMistakeTime);
}

void Misclick(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelData(parameters, game.LevelId());
    parameters["zoom_mode"] = GetZoomMode(game);
}

void HintFromStock(EventParameters& parameters, GameController& game, const EventContext&) {
    AddLevelAndProgress(parameters, game);
    // The total is only read here, whereas HintByAd and HintByCoins raise their own counters
    // through Count.
    parameters["hint_count"] = QString::number(Marketing::Instance().data.GetValue(Marketing::EvHintUsedTotal));
    AddModes(parameters, game);
    AddInAppType(parameters);
}

void HintByAd(EventParameters& parameters, GameController& game, const EventContext&) {
    AddLevelAndProgress(parameters, game);
    parameters["hint_ad_count"] = Count("hintbyadtotal");
    AddModes(parameters, game);
}

// Uses the identity group alone, so "controls" and "cursor_mode" are absent. The game mode goes
// under "game_mode" instead of the "mode" that AddModes writes.
void HintByCoins(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelIdentity(parameters, game.LevelId());
    AddProgress(parameters, game);
    parameters["hint_ad_count"] = Count("hintbycoinstotal");
    parameters["rules_mode"] = GetRules(game);
    parameters["game_mode"] = GetGameMode();
}

// Also the base of LivesDeclined and LivesGranted, so a change to its keys or to its counter call
// reaches those events too.
void OutOfLives(EventParameters& parameters, GameController& game, const EventContext&) {
    Marketing::Instance().AddOulEventToCounter();
    AddLevelAndProgress(parameters, game);
    // Counts the current popup as well: with no lives restored yet it reports 1, with two restored
    // 3. Widening to qint64 comes before the addition, so the sum can't overflow an int.
    parameters["popup_count"] = QString::number(qint64{game.Data().livesRestored} + 1);
    parameters["getmorelives_enabled"] = Marketing::IsRewardedReady("game_life") ? "enabled" : "disabled";
    AddMistakeKind(parameters, game);
    parameters["time_1s"] = GetPlayTime(game);
    AddModes(parameters, game);
    AddInAppType(parameters);
}

// The number is the play time that the popup noted when it opened.
void LivesDeclined(EventParameters& parameters, GameController& game, const EventContext& context) {
    if (GetGameMode() == "main") PelmoraConfigController::RateUs().RegisterEvent(RateEventType::Failure);
    OutOfLives(parameters, game, context);
    // Must follow OutOfLives, which has already written the current play time under this key. If
    // the popup noted 95, then 95 replaces it; without a number the current time stays.
    if (context.number) parameters["time_1s"] = QString::number(*context.number);
}

void LivesGranted(EventParameters& parameters, GameController& game, const EventContext& context) {
    // Both values are needed. Leaving before OutOfLives means that an incomplete event gets no
    // parameters and does not touch the out-of-lives counter.
    if (!context.number || !context.text) return;
    OutOfLives(parameters, game, context);
    parameters["live"] = QString::number(*context.number);
    parameters["livetype"] = *context.text;
}

void SolutionNotFound(EventParameters& parameters, GameController& game, const EventContext&) {
    // Marks the level itself, so building this event changes the game's data and not just the
    // parameters.
    game.Data().Stats.Set(LevelState::IsNoSolutionShown);
    AddLevelAndProgress(parameters, game);
    parameters["popup_count"] = Count("solutions_not_found");
    parameters["mistake_count"] = QString::number(game.GetAmountOfWrong());
    parameters["time_1s"] = GetPlayTime(game);
}

} // namespace

void AddMistakeEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_gamescreen_mistake", ForGame(Mistake));
    hub.SetEventBuilder("g_gamescreen_misklick_2sec", ForGame(Misclick));
    hub.SetEventBuilder("g_gamescreen_hint_use", ForGame(HintFromStock));
    hub.SetEventBuilder("g_gamescreen_hint_ad", ForGame(HintByAd));
    hub.SetEventBuilder("gamescreen_hint_ad_spent_premium", ForGame(HintByCoins));
    hub.SetEventBuilder("gamescreen_hint_ad_spent_premium_cancel", ForGame(HintByCoins));
    hub.SetEventBuilder("g_outoflives", ForGame(OutOfLives));
    hub.SetEventBuilder("g_outoflives_action_restart", ForGame(LivesDeclined));
    hub.SetEventBuilder("g_outoflives_action_getlives", ForGame(LivesGranted));
    hub.SetEventBuilder("g_solutionnotfound", ForGame(SolutionNotFound));
}
