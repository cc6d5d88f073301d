#pragma once

#include <QQuickItem>

#include "base/signal.h"
#include "engine/items/parent_size_watch.h"

// The root of a screen. It covers its parent, the window's stage, and scales its content so that the reference
// resolution just fits; its width and height are in those reference units. No press passes through it.
class Canvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution READ ReferenceResolution WRITE SetReferenceResolution NOTIFY
                   referenceResolutionChanged)
    Q_PROPERTY(bool inputEnabled READ IsInputEnabled WRITE SetInputEnabled NOTIFY inputEnabledChanged)

public:
    explicit Canvas(QQuickItem* parent = nullptr);

    // The canvas that the item is on, or null.
    static Canvas* Of(const QQuickItem* item);

    QSizeF ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(QSizeF resolution);

    // Higher is in front.
    int SortingOrder() const { return static_cast<int>(z()); }
    void SetSortingOrder(int order) { setZ(order); }

    // While input is off no new press reaches the content; a gesture under way goes on.
    bool IsInputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled);

    // A finger came down on one of its buttons.
    Signal<> ButtonPressed;

signals:
    void referenceResolutionChanged();
    void inputEnabledChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    void Fit();

    QSizeF _referenceResolution{1125, 1334};
    bool _inputEnabled = true;
    QQuickItem* _shield;
    ParentSizeWatch _parentSize;
};
