#pragma once

#include <QQmlComponent>

#include "events/model/universal_seasonal_event_passport.h"
#include "events/view/map/event_map_cell.h"

// The map of an event, and the root of its template: a tall picture with a cell for each level along its path.
// All points are in the coordinates of `world`, which the template scales for the device.
class SeasonalEventMapInfo : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* world MEMBER _world)
    Q_PROPERTY(QQmlComponent* levelTemplate MEMBER _levelTemplate)
    // Prepared places for the cells. When they are too few, the cells are spread along the path.
    Q_PROPERTY(QVariantList levelPlaces MEMBER _levelPlaces)
    // The points of a BezierCurve, each with a `position`, a `handle1` and a `handle2`.
    Q_PROPERTY(QVariantList path MEMBER _path)

public:
    Signal<int> OnLevelClicked;

    void GenerateLevels(int count);
    void SetupWithData(const std::function<float(int)>& progressGetter, const UniversalSeasonalEventPassport& event);
    // The middle of a level's cell, or beyond the end that of the last one, in the map's own coordinates.
    QPointF GetLevelPosition(int levelNum) const;

private:
    std::vector<QPointF> Places(int count) const;

    QQuickItem* _world = nullptr;
    QQmlComponent* _levelTemplate = nullptr;
    QVariantList _levelPlaces;
    QVariantList _path;
    std::vector<EventMapCell*> _levels;
};
