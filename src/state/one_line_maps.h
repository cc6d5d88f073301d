#pragma once

#include <deque>
#include <functional>

#include "base/signal.h"
#include "content/server_asset_controller.h"
#include "state/level_map.h"

class DifficultyData;

// The level maps of the one-line sequence. They come in a package of their own, and each is copied out into a file
// whenever that package changes, or when its file is found missing or damaged.
class OneLineMaps {
public:
    static constexpr auto PackName = "OneLineData.cvr";
    // The entry of the difficulty table, which knows how many levels the main package holds.
    using DifficultyEntry = std::function<DifficultyData&(Difficulty)>;

    explicit OneLineMaps(DifficultyEntry difficultyEntry);

    // Calls `onComplete` once the maps are ready, or `onFailure` when not even the built-in package can supply them.
    void Prepare(std::function<void()> onComplete, std::function<void()> onFailure);

    // Another version of the package has replaced the maps.
    Signal<> OnReplaced;

    // A map index is clamped into the list of maps.
    int Length(int mapIndex) const { return _maps[Clamped(mapIndex)].Length(); }
    LevelMapItem ItemAt(int mapIndex, int position);

private:
    static int Clamped(int mapIndex);
    bool LeadsToContent(const QString& packagePath) const;
    bool InitMaps(bool isNewPackage);
    bool Extract(int mapIndex);

    DifficultyEntry _difficultyEntry;
    ServerAssetController _controller;
    std::deque<LevelMap> _maps;
};
