#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QString>

#include "picture/difficulty.h"

class DifficultyData;
class GameData;

struct PassedLevelInfo {
    QString Id;
    QImage Color;
};

// The passed pictures of one or more difficulties, one difficulty after the other, as the collection lists them.
// Pictures are read only when asked for. The counts are those of the moment the list was made.
class PassedPicturesData {
public:
    PassedPicturesData(GameData& game, const std::vector<Difficulty>& difficulties, bool isOneLine);
    ~PassedPicturesData();
    Q_DISABLE_COPY_MOVE(PassedPicturesData)

    int Count() const;
    // Outside the list these give nothing, a null image, -1 and unknown.
    std::optional<PassedLevelInfo> Item(int index) const;
    QImage GetLevelSprite(int index) const;
    int PassedLevelIndexToLevel(int index) const;
    Difficulty GetPictureDifficulty(int index) const;

private:
    struct Section {
        Difficulty difficulty;
        DifficultyData* levels;
        DifficultyData* passed; // who is asked which levels were passed
        int count;
    };
    struct Place {
        const Section* section;
        int level;
    };
    std::optional<Place> Locate(int index) const;

    std::vector<Section> _sections;
};
