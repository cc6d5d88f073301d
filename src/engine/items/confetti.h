#pragma once

#include <vector>

#include "engine/frame/job.h"
#include "engine/items/painted_item.h"

// A burst of paper that flies up from the item's lower corners, flutters down and fades. It is one picture: as items
// of their own the pieces would cut whatever lies under them into hundreds of patches to draw again.
class Confetti : public PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER _count)
    Q_PROPERTY(QList<QColor> colors MEMBER _colors)

public:
    explicit Confetti(QQuickItem* parent = nullptr) : PaintedItem(parent) {}

    Q_INVOKABLE void play();
    void Stop();
    bool IsPlaying() const { return _flight.IsActive(); }

protected:
    void Paint(QPainter& painter) override;
    QRectF PaintedRect() const override { return _cloud; }

private:
    struct Piece {
        QColor color;
        QRectF paper;
        double radius;
        QPointF velocity;
        double spin;
        double age;
        QImage picture; // Made when it is first needed.
    };

    void Fly();
    QImage PictureOf(const Piece& piece) const;

    int _count = 70;
    QList<QColor> _colors{0x2E86ED, 0xFFC233, 0xF2545B, 0x2FBF71, 0x9B6BF2, 0xFF8A3D};
    std::vector<Piece> _pieces;
    QRectF _cloud;
    JobHandle _flight;
};
