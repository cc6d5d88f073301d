#include "puzzle/view/board_effects.h"

#include <algorithm>

using namespace BoardColors;

namespace {

constexpr double kWaveStep = 0.0231; // from one cell to the next
constexpr double kWaveRise = 0.0525;
constexpr double kWaveEbb = 0.21;
constexpr double kDigitTime = 0.6;
constexpr double kRevealCellTime = 0.3;

} // namespace

void BoardEffects::StartWave(const CrossColumn& line, int from) {
    const auto onLine = [&](const LineEffect& effect) { return effect.IsOn(line); };
    std::erase_if(_waves, onLine);
    std::erase_if(_digits, onLine);
    const double crest = std::max(line.Size() - from, from) * kWaveStep + kWaveRise / 2;
    _waves.push_back({line.IsRow(), line.Coord(), from, _now, crest + kWaveEbb});
}

void BoardEffects::StartDigit(const CrossColumn& line, int number) {
    _digits.push_back({line.IsRow(), line.Coord(), number, _now, kDigitTime});
}

void BoardEffects::StartReveal(const QImage& picture, QPoint from) {
    _reveal = {picture, from, _now};
}

void BoardEffects::Advance(double seconds) {
    _now += seconds;
    const auto isOver = [&](const LineEffect& effect) { return _now >= effect.start + effect.duration; };
    std::erase_if(_waves, isOver);
    std::erase_if(_digits, isOver);
}

bool BoardEffects::MovesCells() const {
    if (!_waves.empty() || _mistake) return true;
    if (!_reveal) return false;
    const QSize size = _reveal->picture.size();
    return _now < _reveal->start + double(std::max(size.width(), size.height())) / size.width() + kRevealCellTime;
}

bool BoardEffects::Moves(const CrossColumn& line) const {
    return WaveOn(line) || std::ranges::any_of(_digits, [&](const LineEffect& digit) { return digit.IsOn(line); });
}

const BoardEffects::LineEffect* BoardEffects::WaveOn(const CrossColumn& line) const {
    const auto wave = std::ranges::find_if(_waves, [&](const LineEffect& effect) { return effect.IsOn(line); });
    return wave == _waves.end() ? nullptr : &*wave;
}

double BoardEffects::Ebb(const LineEffect& wave) const {
    return Phase(_now, wave.start + wave.duration - kWaveEbb, kWaveEbb, QEasingCurve::InSine);
}

CellLook BoardEffects::LookOf(const Board& board, QPoint at) const {
    if (_mistake && _mistake->effect.at == at) return _mistake->effect.Cell(MistakeTime());

    const CrossCell& cell = board.GetCell(at);
    CellLook look = CellLook::Of(cell.state, cell.paintedColor, board.IsMulticolor());
    if (_reveal) return Revealed(look, at);
    if (board.IsMulticolor() && cell.IsMarked()) return look;

    for (const LineEffect& wave : _waves) {
        if (wave.coord != (wave.isRow ? at.y() : at.x())) continue;
        const int distance = std::abs((wave.isRow ? at.x() : at.y()) - wave.index);
        const double rise = Phase(_now, wave.start + distance * kWaveStep, kWaveRise, QEasingCurve::OutSine);
        look.fill = Blend(look.fill, cell.IsMarked() ? kWaveMarked : kWaveEmpty, rise * (1 - Ebb(wave)));
    }
    return look;
}

CellLook BoardEffects::Revealed(CellLook look, QPoint at) const {
    const QPoint offset = at - _reveal->from;
    const double delay = double(std::max(std::abs(offset.x()), std::abs(offset.y()))) / _reveal->picture.width();
    const double progress = Phase(_now, _reveal->start + delay, kRevealCellTime, QEasingCurve::InSine);
    const QColor target = _reveal->picture.pixel(at);
    return {.fill = Blend(look.fill, target, progress),
            .frame = Blend(look.frame, target, progress),
            .cross = WithAlpha(look.cross, look.cross.alphaF() * std::max(0.0, 1 - 3 * progress))};
}

QColor BoardEffects::StripColor(const CrossColumn& line) const {
    if (!line.IsComplete()) return kStrip;
    const LineEffect* wave = WaveOn(line);
    if (!wave) return kStripSolved;
    const QColor lit = Blend(kStrip, kStripWave, Phase(_now, wave->start, wave->duration - kWaveEbb));
    return Blend(lit, kStripSolved, Ebb(*wave));
}

QColor BoardEffects::DigitColor(const CrossColumn& line, int number) const {
    if (!line.Indicators()[number].marked) return kInk;
    if (const LineEffect* wave = WaveOn(line)) return Blend(kInk, kClueSolved, Ebb(*wave));
    for (const LineEffect& digit : _digits) {
        if (!digit.IsOn(line) || digit.index != number) continue;
        const QColor lit = Blend(kInk, kAccent, Phase(_now, digit.start, 0.15));
        return Blend(lit, kClueSolved, Phase(_now, digit.start + 0.3, kDigitTime - 0.3));
    }
    return kClueSolved;
}
