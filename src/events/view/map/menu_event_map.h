#pragma once

#include "events/view/map/seasonal_event_map_info.h"
#include "events/view/menu_event_base.h"

// "Map Screen": the levels of a map event, played in order up a path, with medals on the way.
class MenuEventMap : public MenuEventBase {
    Q_OBJECT
    QML_ELEMENT
    // A Flickable, and the item in it that takes the map.
    Q_PROPERTY(QQuickItem* scroll MEMBER _scroll)
    Q_PROPERTY(QQuickItem* mapHolder MEMBER _mapHolder)
    // The base name of the map's template. The usual lengths have their own, with the length after an underscore.
    Q_PROPERTY(QString mapToLoad MEMBER _mapMapToLoad)
    Q_PROPERTY(SeasonalEventMapInfo* mapInfo MEMBER _mapInfo NOTIFY refreshed)
    // "4/25"
    Q_PROPERTY(QString progressText MEMBER _progressText NOTIFY refreshed)

public:
    void HandleBackButton() override;

signals:
    void refreshed();

protected:
    void SetupScreen() override { RefreshContent(); }
    void RefreshContent() override;
    void Celebrate(int award, EventReward reward) override;

private:
    UniversalSeasonalEventPassport* UniversalData() const;
    int LevelsCount() const { return std::max(0, _eventData->GetLevelsCountInContainer(0)); }
    void LoadMap();
    // The first level that is not solved; the number of levels when all are.
    int GetActiveLevel() const;
    void ScrollToActiveLevel();
    void CheckMedals();
    void OnClickLevel(int num);

    QQuickItem* _scroll = nullptr;
    QQuickItem* _mapHolder = nullptr;
    QString _mapMapToLoad;
    SeasonalEventMapInfo* _mapInfo = nullptr;
    QString _progressText;
};
