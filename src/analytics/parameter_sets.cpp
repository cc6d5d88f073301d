/*
 * Supplies the values and parameter groups that the event builders have in common. Most values are
 * read on demand from the current game data, the marketing hub or the controller passed in, and
 * are written as strings. The larger groups are built from the smaller ones, so a key changed in
 * SetupLevelIdentity changes in SetupLevelData and SetupTutorialPopupData as well. Count is the
 * exception among the readers, because it also writes to the stored tracking data.
 */
#include "analytics/parameter_sets.h"

#include <cmath>

#include "daily_challenge/model/dc_session.h"
#include "events/model/event_level_info.h"
#include "events/model/seasonal_event_manager.h"
#include "experiments/feature.h"

// The first match wins, so a basic level is "practice" whatever else holds, and "main" is what
// remains when no special mode applies.
QString GetGameMode() {
    GameData& data = GameData::Instance();
    if (data.IsBasic()) return "practice";
    if (data.LevelIsMulticolorBasic()) return "multicolor_practice";
    if (data.IsDailyChallenge()) return "daily";
    if (data.IsSeasonalEvent()) return "event";
    return data.IsMyCollectionGame ? "collection" : "main";
}

QString GetGameDifficulty() {
    return GameData::Instance().DifficultyInfo().Name();
}

QString GetCursoreMode() {
    GameData& data = GameData::Instance();
    // The size must exceed 10: an active cursor gives "false" at size 10 and "true" at 11.
    return data.IsCursorActivated() && data.DifficultyInfo().Size() > 10 ? "true" : "false";
}

QString GetZoomMode(GameController& game) {
    return FeatureExtensions::Enabled(Feature::Zoom) && game.Zoom().Zoomed() ? "on" : "off";
}

QString GetRules(const GameController& game) {
    return game.IsHeartlessMode() ? "classic" : "standard";
}

QString GetPlayTime(GameController& game) {
    // Rounds to the nearest whole number instead of cutting off, so 12.6 becomes 13.
    return QString::number(std::lrint(game.Data().LevelDuration()));
}

QString GameEventId() {
    const auto* event = SeasonalEventManager::Instance().CurrentEvent();
    return event ? event->EventId() : QString();
}

void AddLevelsFinished(EventParameters& parameters) {
    parameters["game_number_complete"] = QString::number(Marketing::Instance().LevelsFinished());
}

void AddLevelsStarted(EventParameters& parameters) {
    parameters["game_number_open"] = QString::number(Marketing::Instance().LevelsStarted());
}

void AddCoinsBalance(EventParameters& parameters) {
    parameters["coins_balance"] = QString::number(GameData::Instance().CoinsAmount());
}

// The daily flag selects which completed count is sent: "level_dc_count" for daily challenges,
// "game_number_complete" otherwise. The two keys don't appear together from this call.
void SetupLevelIdentity(EventParameters& parameters, const QString& levelId, bool daily) {
    if (daily) {
        const auto& store = Corvane::DailyChallenge::DCSession::Instance().DailyProgress();
        parameters["level_dc_count"] = QString::number(store.GetCompletedLevels().size());
    } else {
        AddLevelsFinished(parameters);
    }
    parameters["difficulty"] = GetGameDifficulty();
    parameters["attempt"] = QString::number(GameData::Instance().StatisticForLevel(levelId).Attempts);
    parameters["content_id"] = levelId;
}

void SetupLevelData(EventParameters& parameters, const QString& levelId, bool daily) {
    SetupLevelIdentity(parameters, levelId, daily);
    parameters["controls"] = "toggle";
    parameters["cursor_mode"] = GetCursoreMode();
}

void SetupTutorialPopupData(EventParameters& parameters, const QString& levelId) {
    SetupLevelIdentity(parameters, levelId);
    AddLevelsStarted(parameters);
}

// Here "mode" and "type" hold the game mode and the rules. The event ids, the content order and
// the color count are added only when they apply, so receivers can't count on those keys.
void SetupUniversalData(EventParameters& parameters, GameController& game) {
    parameters["mode"] = GetGameMode();
    parameters["type"] = GetRules(game);
    AddLevelsFinished(parameters);
    parameters["difficulty"] = GetGameDifficulty();
    parameters["content_id"] = game.LevelId();
    AddLevelsStarted(parameters);
    if (const auto level = EventLevelInfo::Current()) {
        parameters["mode_id"] = level->Event().EventId();
        parameters["submode_id"] = QString::number(level->LevelNum());
    }
    parameters["placement"] = Marketing::GetScreenFrom(game.OpenedFrom());
    parameters["time_1s"] = GetPlayTime(game);
    if (const DifficultyData& difficulty = GameData::Instance().DifficultyInfo();
        difficulty.Multicolor() && game.Picture()) {
        // Progress is counted from zero, so a progress of 0 is sent as 1.
        parameters["content_order"] = QString::number(difficulty.Progress() + 1);
        parameters["color_difficulty"] = QString::number(game.Picture()->AlphaColors().size());
    }
}

// Each call raises the counter, so call it once per event and keep the result if it is needed
// twice. A stored 4 becomes 5 and "5" is returned.
QString Count(const QString& key) {
    TrackingData& data = Marketing::Instance().data;
    data.SetValue(key, data.GetValue(key) + 1);
    return QString::number(data.GetValue(key));
}

void Rename(EventParameters& parameters, const QString& name) {
    parameters[EventCatalogue::EvKeyChangeToken] = name;
}

EventBuilder ForGame(std::function<void(EventParameters&, GameController&, const EventContext&)> builder) {
    // The builder is moved into the lambda, which therefore owns it and can outlive this call.
    return [builder = std::move(builder)](EventParameters& parameters, const EventContext& context) {
        if (context.game) builder(parameters, *context.game, context);
    };
}
