#pragma once

#include "engine/items/painted_item.h"

// A ring that fills clockwise from the top as a level is solved.
class ProgressIndicator : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress MEMBER _progress NOTIFY lookChanged)
    Q_PROPERTY(double thickness MEMBER _thickness NOTIFY lookChanged)
    // It lies on a selected tile.
    Q_PROPERTY(bool selected MEMBER _selected NOTIFY lookChanged)

public:
    explicit ProgressIndicator(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    void Paint(QPainter& painter) override;

private:
    double _progress = 0;
    double _thickness = 14;
    bool _selected = false;
};
