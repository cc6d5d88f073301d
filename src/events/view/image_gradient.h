#pragma once

#include "engine/items/painted_item.h"
#include "events/model/event_win_screen_customizer.h"

// The ground of an event's screens and cards: a vertical gradient with the event's landscape along its foot.
class ImageGradient : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius)

public:
    explicit ImageGradient(QQuickItem* parent = nullptr) : PaintedItem(parent) {}

    void Apply(const EventWinScreenCustomizer::Gradient& colors, const QString& scenery);

protected:
    void Paint(QPainter& painter) override;

private:
    void PaintScenery(QPainter& painter) const;

    EventWinScreenCustomizer::Gradient _colors{Qt::transparent, Qt::transparent};
    QString _scenery;
    double _radius = 0;
};
