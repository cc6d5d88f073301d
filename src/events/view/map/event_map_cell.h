#pragma once

#include "events/view/cards/event_grid_cell.h"

// One level on a map's path. It stays when it is solved, and may fly the flag of the medal that it leads to.
class EventMapCell : public EventGridCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER _number NOTIFY stopChanged)
    // The next level to solve.
    Q_PROPERTY(bool playable MEMBER _playable NOTIFY stopChanged)
    Q_PROPERTY(QString flag MEMBER _flag NOTIFY stopChanged)

public:
    void Setup(int number, bool playable, float progress) {
        _number = number;
        _playable = playable;
        SetProgress(progress);
        emit stopChanged();
    }
    void SetFlag(const QString& medal) {
        _flag = medal;
        emit stopChanged();
    }

signals:
    void stopChanged();

private:
    int _number = 0;
    bool _playable = false;
    QString _flag;
};
