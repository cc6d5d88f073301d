#pragma once

#include <vector>

#include <QQuickItem>

#include "engine/frame/job.h"

// A burst of paper that flies up from the item's lower corners, flutters down and fades. Each piece is a picture of its
// own that the scene graph moves, so that a frame draws again only where the pieces were and are; as one picture the
// size of the cloud, the whole screen under it would be drawn again each frame.
class Confetti : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER _count)
    Q_PROPERTY(QList<QColor> colors MEMBER _colors)

public:
    explicit Confetti(QQuickItem* parent = nullptr);

    Q_INVOKABLE void play();
    void Stop();
    bool IsPlaying() const { return _flight.IsActive(); }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Piece {
        QColor color;
        QRectF paper;
        double radius;
        QPointF velocity;
        double spin;
        double age;
    };

    void Fly();
    QImage PictureOf(const Piece& piece, double pixelScale) const;
    QSGNode* NodeOf(const Piece& piece, double pixelScale) const;

    int _count = 70;
    QList<QColor> _colors{0x2E86ED, 0xFFC233, 0xF2545B, 0x2FBF71, 0x9B6BF2, 0xFF8A3D};
    std::vector<Piece> _pieces;
    bool _newBurst = false;
    JobHandle _flight;
};
