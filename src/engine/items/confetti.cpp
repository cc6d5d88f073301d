#include "engine/items/confetti.h"

#include <cmath>

#include "engine/frame/timers.h"
#include "engine/items/rounded_rect.h"

namespace {

constexpr double Life = 3.2;
constexpr double FadeTime = 0.8;
constexpr double Drag = 2.2;

} // namespace

void Confetti::play() {
    Stop();
    for (int index = 0; index < _count && !_colors.isEmpty(); ++index) {
        const bool fromLeft = index % 2 == 0;
        auto* paper = new RoundedRect(this);
        paper->SetColor(_colors[Random::Range(0, static_cast<int>(_colors.size()))]);
        paper->setProperty("radius", index % 3 == 0 ? 12 : 4);
        paper->setSize({Random::Range(20.0, 36.0), Random::Range(14.0, 22.0)});
        paper->setPosition({fromLeft ? -40 : width() + 10, height() * 0.7});
        const QPointF velocity((fromLeft ? 1 : -1) * width() * Random::Range(0.2, 1.7),
                               -height() * Random::Range(0.8, 2.0));
        _pieces.push_back({paper, velocity, Random::Range(-400.0, 400.0), Random::Range(-0.25, 0.0)});
    }
    _flight = Timers::EveryFrame(this, [this] { Fly(); });
}

void Confetti::Stop() {
    _flight.Cancel();
    for (const Piece& piece : std::exchange(_pieces, {})) delete piece.item;
}

void Confetti::Fly() {
    const double delta = Time::Delta();
    bool anyLeft = false;
    for (Piece& piece : _pieces) {
        piece.age += delta;
        anyLeft = anyLeft || piece.age < Life;
        piece.item->setOpacity(piece.age < 0 ? 0 : std::clamp((Life - piece.age) / FadeTime, 0.0, 1.0));
        if (piece.age < 0) continue;
        piece.velocity = piece.velocity * std::exp(-Drag * delta) + QPointF(0, height() * 0.5 * delta);
        const QPointF sway(70 * std::sin(5 * piece.age + piece.spin), 0);
        piece.item->setPosition(piece.item->position() + (piece.velocity + sway) * delta);
        piece.item->setRotation(piece.spin * piece.age);
    }
    if (!anyLeft) Stop();
}
