/*
 * Builds a map's cells and brings them up to date with an event's progress. GenerateLevels asks
 * Places for the positions and fills _levels, so it must run before SetupWithData and
 * GetLevelPosition have cells to work on. Indexes and the click signal count levels from 0, while
 * the cells show numbers from 1.
 */
#include "events/view/map/seasonal_event_map_info.h"

#include "engine/templates.h"
#include "events/model/bezier_curve.h"

void SeasonalEventMapInfo::GenerateLevels(int count) {
    for (const QPointF place : Places(count)) {
        auto* cell = Templates::Create<EventMapCell>(_levelTemplate, _world);
        // Subtracting the cell's own centre puts its middle, not its top left corner, on the
        // place.
        cell->setPosition(place - cell->boundingRect().center());
        // The size before push_back is the index that this cell is about to get.
        cell->Clicked.Connect(this, [this, index = static_cast<int>(_levels.size())] { OnLevelClicked.Emit(index); });
        _levels.push_back(cell);
    }
}

std::vector<QPointF> SeasonalEventMapInfo::Places(int count) const {
    // Prepared places are used all or none: 30 serve 25 levels with their first 25, while 20 are
    // ignored altogether.
    if (_levelPlaces.size() >= count) {
        std::vector<QPointF> places;
        for (int i = 0; i < count; ++i) places.push_back(_levelPlaces[i].toPointF());
        return places;
    }
    BezierCurve curve;
    for (const QVariant& entry : _path) {
        const QVariantMap point = entry.toMap();
        curve.points.push_back(
            {point["position"].toPointF(), point["handle1"].toPointF(), point["handle2"].toPointF()});
    }
    return curve.Spread(count);
}

void SeasonalEventMapInfo::SetupWithData(const std::function<float(int)>& progressGetter,
                                         const UniversalSeasonalEventPassport& event) {
    bool previousSolved = true;
    for (int i = 0; i < std::ssize(_levels); ++i) {
        const float progress = progressGetter(i);
        // Progress of 1, 0.4 and 0 makes the second cell playable and the other two not.
        _levels[i]->Setup(i + 1, previousSolved && progress < 1, progress);
        previousSolved = progress >= 1;
    }
    for (int award = 0; award < event.GetLevelContainersCount(); ++award) {
        const int level = event.Awards()[award].Level;
        // An award at level 10 flags the cell at index 9; one outside the map is skipped.
        if (level >= 1 && level <= std::ssize(_levels)) _levels[level - 1]->SetFlag(event.GetFinalImage(award));
    }
}

QPointF SeasonalEventMapInfo::GetLevelPosition(int levelNum) const {
    if (_levels.empty()) return {};
    const EventMapCell* cell = _levels[std::clamp<int>(levelNum, 0, std::ssize(_levels) - 1)];
    return mapFromItem(cell, cell->boundingRect().center());
}
