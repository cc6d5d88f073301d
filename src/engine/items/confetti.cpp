/*
 * Simulates a burst of paper pieces and shows each as a textured scene graph node. play fills
 * _pieces and starts a job that runs Fly each frame; Fly moves the pieces and asks for a repaint,
 * and updatePaintNode then copies their places, turns and fades into the nodes. The pictures are
 * drawn once per burst, or again when the nodes are lost. The pieces and their nodes must stay in
 * the same order, since nothing else links them.
 */
#include "engine/items/confetti.h"

#include <cmath>

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>

#include "engine/frame/timers.h"
#include "engine/items/canvas.h"

namespace {

constexpr double Life = 3.2;
constexpr double FadeTime = 0.8;
constexpr double Drag = 2.2;

double OpacityAt(double age) {
    // Full until age 2.4, then falling: at 2.8 it is (3.2 - 2.8) / 0.8 = 0.5. A negative age is a
    // piece still waiting to start.
    return age < 0 ? 0 : std::clamp((Life - age) / FadeTime, 0.0, 1.0);
}

} // namespace

Confetti::Confetti(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void Confetti::play() {
    Stop();
    for (int index = 0; index < _count && !_colors.isEmpty(); ++index) {
        const bool fromLeft = index % 2 == 0;
        const QColor color = _colors[Random::Range(0, static_cast<int>(_colors.size()))];
        const QSizeF size{Random::Range(20.0, 36.0), Random::Range(14.0, 22.0)};
        // Both starts are out of the item's sides: a piece is at most 36 wide, so from -40 it ends
        // at -4 or less.
        const QRectF paper({fromLeft ? -40 : width() + 10, height() * 0.7}, size);
        // Half the height is at most 11, so the radius of 12 is always cut down and every third
        // piece gets fully round ends.
        const double radius = std::min(index % 3 == 0 ? 12.0 : 4.0, size.height() / 2);
        const QPointF velocity((fromLeft ? 1 : -1) * width() * Random::Range(0.2, 1.7),
                               -height() * Random::Range(0.8, 2.0));
        // The last value is the starting age; below zero it delays the piece by up to a quarter of
        // a second, so the burst does not leave in one block.
        _pieces.push_back({color, paper, radius, velocity, Random::Range(-400.0, 400.0), Random::Range(-0.25, 0.0)});
    }
    _newBurst = true;
    _flight = Timers::EveryFrame(this, [this] { Fly(); });
}

void Confetti::Stop() {
    _flight.Cancel();
    _pieces.clear();
    // A new burst may have as many pieces as the last, so the count alone would not show that the
    // old pictures are out of date.
    _newBurst = true;
    update();
}

void Confetti::Fly() {
    const double delta = Time::Delta();
    bool anyLeft = false;
    for (Piece& piece : _pieces) {
        piece.age += delta;
        // Counted before the skip below, so that pieces still waiting keep the burst alive.
        anyLeft = anyLeft || piece.age < Life;
        if (piece.age < 0) continue;
        // The exponential makes the slowing independent of the frame rate. Against the steady pull
        // the fall settles near 0.5 / 2.2, or 0.23 of the height per second.
        piece.velocity = piece.velocity * std::exp(-Drag * delta) + QPointF(0, height() * 0.5 * delta);
        // Added to the step and not to the velocity, so it neither builds up nor is slowed. The
        // spin serves as a phase that keeps the pieces from swaying together.
        const QPointF sway(70 * std::sin(5 * piece.age + piece.spin), 0);
        piece.paper.translate((piece.velocity + sway) * delta);
    }
    update();
    // After the loop, because Stop clears the vector that the loop walks. With no colors or a
    // count of 0, the first frame ends here.
    if (!anyLeft) Stop();
}

// With a clear rim, which smooths its edges when it is turned.
QImage Confetti::PictureOf(const Piece& piece, double pixelScale) const {
    // The offset of 1 and the 2 extra pixels below make the rim: paper of 30 by 20 at scale 1.5 is
    // 45 by 30 in a picture of 47 by 32.
    const QRectF paper(QPointF(1, 1), piece.paper.size() * pixelScale);
    QImage picture(qCeil(paper.width()) + 2, qCeil(paper.height()) + 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(piece.color);
    painter.drawRoundedRect(paper, piece.radius * pixelScale, piece.radius * pixelScale);
    return picture;
}

// A turn around the piece's middle, its fade, and its picture.
QSGNode* Confetti::NodeOf(const Piece& piece, double pixelScale) const {
    auto* picture = window()->createImageNode();
    const QImage image = PictureOf(piece, pixelScale);
    picture->setTexture(window()->createTextureFromImage(image));
    // The texture then goes with the node when a new burst deletes it.
    picture->setOwnsTexture(true);
    picture->setFiltering(QSGTexture::Linear);
    const QSizeF size = QSizeF(image.size()) / pixelScale;
    // Centred on the origin, so that the transform above it turns the piece about its middle.
    picture->setRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    auto* fade = new QSGOpacityNode;
    fade->appendChildNode(picture);
    auto* turn = new QSGTransformNode;
    turn->appendChildNode(fade);
    return turn;
}

// Qt hands over no node once it has dropped the item's, as when the item leaves its window or the scene graph is built
// again, which may be in the middle of a burst: the pieces' nodes are then made anew.
QSGNode* Confetti::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    std::unique_ptr<QSGNode> cloud(old ? old : new QSGNode);
    if (std::exchange(_newBurst, false) || cloud->childCount() != static_cast<int>(_pieces.size())) {
        while (QSGNode* piece = cloud->firstChild()) delete piece;
        const Canvas* canvas = Canvas::Of(this);
        // Image pixels per item unit, so that an unturned piece is drawn at the screen's own
        // resolution.
        const double pixelScale = (canvas ? canvas->scale() : 1) * window()->effectiveDevicePixelRatio();
        for (const Piece& piece : _pieces) cloud->appendChildNode(NodeOf(piece, pixelScale));
    }
    QSGNode* node = cloud->firstChild();
    // The check above leaves exactly one node per piece, made in this order, so stepping to the
    // next sibling keeps the two in pair.
    for (const Piece& piece : _pieces) {
        QTransform turn = QTransform::fromTranslate(piece.paper.center().x(), piece.paper.center().y());
        // The turn applies before the move to the piece's centre. Spin is in degrees per second:
        // 100 at age 1.5 gives 150 degrees.
        static_cast<QSGTransformNode*>(node)->setMatrix(turn.rotate(piece.spin * piece.age));
        static_cast<QSGOpacityNode*>(node->firstChild())->setOpacity(OpacityAt(piece.age));
        node = node->nextSibling();
    }
    return cloud.release();
}
