#pragma once

#include <QQmlComponent>

#include "events/model/seasonal_event_manager.h"
#include "ui/menu_screen.h"

// "Awards": every card and medal that the player has won, newest first. A tap shows one large.
class MenuAwards : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    // A Tappable with a `picture`, a `frame`, a `titleKey` and a `date`.
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER _cellTemplate)
    // It lays its children out in rows.
    Q_PROPERTY(QQuickItem* grid MEMBER _grid)
    Q_PROPERTY(QQuickItem* emptyContentIndicator MEMBER _emptyContentIndicator)

protected:
    void OnOpen() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    void AddCell(const SeasonalEventManager::AwardSeasonal& award);
    static void Preview(const SeasonalEventManager::AwardSeasonal& award);

    QQmlComponent* _cellTemplate = nullptr;
    QQuickItem* _grid = nullptr;
    QQuickItem* _emptyContentIndicator = nullptr;
};
