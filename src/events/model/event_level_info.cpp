/*
 * Makes an event level the one being played and passes its saves and its opening on to the
 * passport. Load puts it into GameData, where Current finds it again. The level holds only a
 * reference, so the passport must outlive it.
 */
#include "events/model/event_level_info.h"

#include "marketing/marketing.h"
#include "state/game_data.h"

std::shared_ptr<EventLevelInfo> EventLevelInfo::Current() {
    // Also null when GameData holds another kind of level.
    return std::dynamic_pointer_cast<EventLevelInfo>(GameData::Instance().EventLevelData);
}

std::shared_ptr<EventLevelInfo> EventLevelInfo::Load(QPoint coord, LiveSeasonalEventPassport& passport) {
    // Both checks precede any change to the game's state.
    if (!passport.HasLevel(coord) || !passport.GetLevelData(coord)) return nullptr;

    auto level = std::make_shared<EventLevelInfo>(coord, passport);
    GameData& game = GameData::Instance();
    game.EventLevelData = level;
    game.CurrentDifficulty = level->Difficulty();

    const QPoint card = PelmoraSavegames::ContainerRecord(coord.x());
    // Negative progress marks a card not yet visited; saving 0 makes the analytics event fire once
    // per card.
    if (passport.Progress().GetLevelProgress(card) < 0) {
        passport.Progress().SaveLevelProgress(card, {}, 0);
        Marketing::Instance().FireAutoEvent("ge_selector_started", {.number = level->LevelNum()});
    }
    return level;
}

void EventLevelInfo::SetSavedGame(const QString& text, float progress) {
    _passport.Progress().SaveLevelProgress(_coord, text, progress);
}

void EventLevelInfo::OnOpened() {
    _passport.OnBoardingStep(6);
    _passport.OnFreeBoardingStep(5);
}
