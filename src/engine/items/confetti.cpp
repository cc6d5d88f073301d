#include "engine/items/confetti.h"

#include <cmath>

#include "engine/frame/timers.h"
#include "engine/game_window.h"

namespace {

constexpr double Life = 3.2;
constexpr double FadeTime = 0.8;
constexpr double Drag = 2.2;
constexpr QMarginsF TurningRoom(16, 16, 16, 16);

} // namespace

void Confetti::play() {
    Stop();
    for (int index = 0; index < _count && !_colors.isEmpty(); ++index) {
        const bool fromLeft = index % 2 == 0;
        const QColor color = _colors[Random::Range(0, static_cast<int>(_colors.size()))];
        const QSizeF size{Random::Range(20.0, 36.0), Random::Range(14.0, 22.0)};
        const QRectF paper({fromLeft ? -40 : width() + 10, height() * 0.7}, size);
        const double radius = std::min(index % 3 == 0 ? 12.0 : 4.0, size.height() / 2);
        const QPointF velocity((fromLeft ? 1 : -1) * width() * Random::Range(0.2, 1.7),
                               -height() * Random::Range(0.8, 2.0));
        _pieces.push_back({color, paper, radius, velocity, Random::Range(-400.0, 400.0), Random::Range(-0.25, 0.0)});
    }
    _flight = Timers::EveryFrame(this, [this] { Fly(); });
}

void Confetti::Stop() {
    _flight.Cancel();
    _pieces.clear();
    _cloud = {};
    Repaint();
}

void Confetti::Fly() {
    const double delta = Time::Delta();
    bool anyLeft = false;
    _cloud = {};
    for (Piece& piece : _pieces) {
        piece.age += delta;
        anyLeft = anyLeft || piece.age < Life;
        if (piece.age < 0) continue;
        piece.velocity = piece.velocity * std::exp(-Drag * delta) + QPointF(0, height() * 0.5 * delta);
        const QPointF sway(70 * std::sin(5 * piece.age + piece.spin), 0);
        piece.paper.translate((piece.velocity + sway) * delta);
        _cloud |= piece.paper.marginsAdded(TurningRoom);
    }
    _cloud &= mapRectFromScene(GameWindow::Instance().contentItem()->boundingRect());
    Repaint();
    if (!anyLeft) Stop();
}

// With a clear rim, which smooths its edges when it is turned.
QImage Confetti::PictureOf(const Piece& piece) const {
    const QRectF paper(QPointF(1, 1), piece.paper.size() * PixelScale());
    QImage picture(qCeil(paper.width()) + 2, qCeil(paper.height()) + 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(piece.color);
    painter.drawRoundedRect(paper, piece.radius * PixelScale(), piece.radius * PixelScale());
    return picture;
}

void Confetti::Paint(QPainter& painter) {
    const QTransform toPixels = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (Piece& piece : _pieces) {
        if (piece.age < 0) continue;
        if (piece.picture.isNull()) piece.picture = PictureOf(piece);
        const QPointF middle = toPixels.map(piece.paper.center());
        painter.setTransform(QTransform::fromTranslate(middle.x(), middle.y()).rotate(piece.spin * piece.age));
        painter.setOpacity(std::clamp((Life - piece.age) / FadeTime, 0.0, 1.0));
        painter.drawImage(-QRectF(piece.picture.rect()).center(), piece.picture);
    }
}
