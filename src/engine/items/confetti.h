#pragma once

#include <vector>

#include <QQuickItem>

#include "engine/frame/job.h"

// A burst of paper that flies up from the item's lower corners, flutters down and fades.
class Confetti : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER _count)
    Q_PROPERTY(QList<QColor> colors MEMBER _colors)

public:
    explicit Confetti(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    Q_INVOKABLE void play();
    void Stop();
    bool IsPlaying() const { return _flight.IsActive(); }

private:
    struct Piece {
        QQuickItem* item;
        QPointF velocity;
        double spin;
        double age;
    };

    void Fly();

    int _count = 70;
    QList<QColor> _colors{0x2E86ED, 0xFFC233, 0xF2545B, 0x2FBF71, 0x9B6BF2, 0xFF8A3D};
    std::vector<Piece> _pieces;
    JobHandle _flight;
};
