/*
 * Shows the passed levels of several difficulties as one flat list. The constructor fixes the
 * length of each section, and Locate turns a list index into a section and a level for the
 * accessors. Sections point to entries of the game, which must outlive this object.
 */
#include "state/passed_pictures_data.h"

#include "state/game_data.h"

PassedPicturesData::PassedPicturesData(GameData& game, const std::vector<Difficulty>& difficulties, bool isOneLine) {
    for (const Difficulty difficulty : difficulties) {
        // In one-line mode the one-line entry is asked which levels of each difficulty were
        // passed, while the pictures still come from the difficulty itself.
        DifficultyData& passed = game.DifficultyInfo(isOneLine ? Difficulty::one_line : difficulty);
        _sections.push_back(
            {difficulty, &game.DifficultyInfo(difficulty), &passed, passed.CountPassedLevels(difficulty)});
    }
}

PassedPicturesData::~PassedPicturesData() {
    for (const Section& section : _sections) section.levels->CloseResources();
}

int PassedPicturesData::Count() const {
    int count = 0;
    for (const Section& section : _sections) count += section.count;
    return count;
}

std::optional<PassedLevelInfo> PassedPicturesData::Item(int index) const {
    const auto place = Locate(index);
    if (!place) return std::nullopt;
    DifficultyData& levels = *place->section->levels;
    const auto record = levels.LevelData(place->level);
    // A level without a record still gives an item, with an empty Id.
    return PassedLevelInfo{record ? record->Name : QString(), levels.LevelTexture(place->level)};
}

QImage PassedPicturesData::GetLevelSprite(int index) const {
    const auto place = Locate(index);
    return place ? place->section->levels->LevelTexture(place->level) : QImage();
}

int PassedPicturesData::PassedLevelIndexToLevel(int index) const {
    const auto place = Locate(index);
    return place ? place->level : -1;
}

Difficulty PassedPicturesData::GetPictureDifficulty(int index) const {
    const auto place = Locate(index);
    return place ? place->section->difficulty : Difficulty::unknown;
}

std::optional<PassedPicturesData::Place> PassedPicturesData::Locate(int index) const {
    if (index < 0) return std::nullopt;
    for (const Section& section : _sections) {
        // With counts 3, 0 and 5, index 4 becomes 1 after the first section, passes the empty one
        // unchanged and lands on the second item of the third.
        if (index < section.count) {
            return Place{&section, section.passed->PassedLevelIndexToLevel(index, section.difficulty)};
        }
        index -= section.count;
    }
    return std::nullopt;
}
