#pragma once
// Items whose size depends on how many pixels the screen has.

#include "engine/items/anchored_item.h"

// A line or a border that stays at least a pixel, and at least two units, thick along the chosen sides.
class ResolutionFitter : public AnchoredItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER _horizontal)
    Q_PROPERTY(bool vertical MEMBER _vertical)
    Q_PROPERTY(double pow MEMBER _pow)

public:
    double GetMultuplier() const;

protected:
    void componentComplete() override;

private:
    bool _horizontal = false;
    bool _vertical = false;
    double _pow = 1;
};

// Turns heights and widths that were authored in pixels into units of the canvas.
class ResolutionDependedObjects : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> verticalScale READ VerticalScale)
    Q_PROPERTY(QQmlListProperty<QQuickItem> horizontalScale READ HorizontalScale)

public:
    // Each call divides the sizes again.
    Q_INVOKABLE void Refresh();

private:
    QQmlListProperty<QQuickItem> VerticalScale() { return {this, &_verticalScale}; }
    QQmlListProperty<QQuickItem> HorizontalScale() { return {this, &_horizontalScale}; }

    QList<QQuickItem*> _verticalScale;
    QList<QQuickItem*> _horizontalScale;
};
