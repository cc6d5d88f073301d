#pragma once

#include <QColor>

#include "engine/items/tappable.h"

// One level of an event, as a button. Its template follows the properties; the icon pulses while it is selected.
class EventGridCell : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* icon MEMBER _icon)
    Q_PROPERTY(QColor iconColor MEMBER _colorIco NOTIFY lookChanged)
    Q_PROPERTY(QColor tileColor MEMBER _colorBg NOTIFY lookChanged)
    Q_PROPERTY(float progress MEMBER _progress NOTIFY lookChanged)
    Q_PROPERTY(bool started READ IsStarted NOTIFY lookChanged)
    Q_PROPERTY(bool completed READ IsCompleted NOTIFY lookChanged)
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY lookChanged)

public:
    using Tappable::Tappable;

    void Setup(const QColor& icon, const QColor& back, float progress);
    // Below 0 for a level that was never opened.
    void SetProgress(float progress);
    void SetSelected(bool selected);
    bool IsStarted() const { return _progress >= 0 && !IsCompleted(); }
    bool IsCompleted() const { return _progress >= 1; }

signals:
    void lookChanged();

private:
    void RefreshState();

    QQuickItem* _icon = nullptr;
    QColor _colorIco;
    QColor _colorBg;
    float _progress = -1;
    bool _selected = false;
};
