/*
 * Works out the board's animations from a single clock. The Start methods stamp an effect with
 * `_now`, Advance moves the clock and drops the line effects that have ended, and the look and
 * colour queries compute the current moment without changing anything. For a cell, a mistake takes
 * precedence over the reveal, and the reveal over the waves.
 */
#include "puzzle/view/board_effects.h"

#include <algorithm>

using namespace BoardColors;

namespace {

constexpr double WaveStep = 0.0231; // from one cell to the next
constexpr double WaveRise = 0.0525;
constexpr double WaveEbb = 0.21;
constexpr double DigitTime = 0.6;
constexpr double RevealCellTime = 0.3;

} // namespace

void BoardEffects::StartWave(const CrossColumn& line, int from) {
    const auto onLine = [&](const LineEffect& effect) { return effect.IsOn(line); };
    // The new wave replaces the line's older wave and its glowing numbers, so a line has at most
    // one wave and WaveOn can take the first it finds.
    std::erase_if(_waves, onLine);
    std::erase_if(_digits, onLine);
    // The wave must reach the farther end before the line ebbs. With 10 cells and `from` 3 the
    // crest takes 7 * 0.0231 + 0.02625, about 0.19 s, and the ebb adds 0.21 s.
    const double crest = std::max(line.Size() - from, from) * WaveStep + WaveRise / 2;
    _waves.push_back({line.IsRow(), line.Coord(), from, _now, crest + WaveEbb});
}

void BoardEffects::StartDigit(const CrossColumn& line, int number) {
    _digits.push_back({line.IsRow(), line.Coord(), number, _now, DigitTime});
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
    // Advance does not expire a mistake, so the cells count as moving until EndMistake.
    if (!_waves.empty() || _mistake) return true;
    if (!_reveal) return false;
    const QSize size = _reveal->picture.size();
    // For cells inside the picture, the delay in Revealed stays below the longer side divided by
    // the width. A picture 10 wide and 15 high is therefore done after 1.5 + 0.3 = 1.8 s.
    return _now < _reveal->start + double(std::max(size.width(), size.height())) / size.width() + RevealCellTime;
}

bool BoardEffects::Moves(const CrossColumn& line) const {
    return WaveOn(line) || std::ranges::any_of(_digits, [&](const LineEffect& digit) { return digit.IsOn(line); });
}

// The pointer leads into `_waves`, so it must not be kept across StartWave or Advance.
const BoardEffects::LineEffect* BoardEffects::WaveOn(const CrossColumn& line) const {
    const auto wave = std::ranges::find_if(_waves, [&](const LineEffect& effect) { return effect.IsOn(line); });
    return wave == _waves.end() ? nullptr : &*wave;
}

double BoardEffects::Ebb(const LineEffect& wave) const {
    return Phase(_now, wave.start + wave.duration - WaveEbb, WaveEbb, QEasingCurve::InSine);
}

CellLook BoardEffects::LookOf(const Board& board, QPoint at) const {
    if (_mistake && _mistake->effect.at == at) return _mistake->effect.Cell(MistakeTime());

    const CrossCell& cell = board.GetCell(at);
    CellLook look = CellLook::Of(cell.state, cell.paintedColor, board.IsMulticolor());
    if (_reveal) return Revealed(look, at);
    // A wave would tint the mark and hide which colour was painted, so coloured marks sit it out.
    if (board.IsMulticolor() && cell.IsMarked()) return look;

    for (const LineEffect& wave : _waves) {
        if (wave.coord != (wave.isRow ? at.y() : at.x())) continue;
        const int distance = std::abs((wave.isRow ? at.x() : at.y()) - wave.index);
        const double rise = Phase(_now, wave.start + distance * WaveStep, WaveRise, QEasingCurve::OutSine);
        // The product climbs from 0 to 1 and falls back to 0, so the cell is at its resting colour
        // again when Advance removes the wave. Where a row's and a column's wave cross, the later
        // one blends over the earlier.
        look.fill = Blend(look.fill, cell.IsMarked() ? WaveMarked : WaveEmpty, rise * (1 - Ebb(wave)));
    }
    return look;
}

CellLook BoardEffects::Revealed(CellLook look, QPoint at) const {
    const QPoint offset = at - _reveal->from;
    // Distance is the larger of the two offsets, so the reveal spreads in square rings. On a
    // picture 10 wide, a cell 5 away starts 0.5 s late.
    const double delay = double(std::max(std::abs(offset.x()), std::abs(offset.y()))) / _reveal->picture.width();
    const double progress = Phase(_now, _reveal->start + delay, RevealCellTime, QEasingCurve::InSine);
    const QColor target = _reveal->picture.pixel(at);
    // The cross fades three times as fast as the colours change and is gone at a third of the
    // progress.
    return {.fill = Blend(look.fill, target, progress),
            .frame = Blend(look.frame, target, progress),
            .cross = WithAlpha(look.cross, look.cross.alphaF() * std::max(0.0, 1 - 3 * progress))};
}

QColor BoardEffects::StripColor(const CrossColumn& line) const {
    if (!line.IsComplete()) return Strip;
    const LineEffect* wave = WaveOn(line);
    if (!wave) return StripSolved;
    const QColor lit = Blend(Strip, StripWave, Phase(_now, wave->start, wave->duration - WaveEbb));
    return Blend(lit, StripSolved, Ebb(*wave));
}

QColor BoardEffects::DigitColor(const CrossColumn& line, int number) const {
    if (!line.Indicators()[number].marked) return Ink;
    if (const LineEffect* wave = WaveOn(line)) return Blend(Ink, ClueSolved, Ebb(*wave));
    for (const LineEffect& digit : _digits) {
        if (!digit.IsOn(line) || digit.index != number) continue;
        // Ink turns to Accent in 0.15 s, holds until 0.3 s, then fades to ClueSolved by DigitTime,
        // so nothing jumps when the effect is removed.
        const QColor lit = Blend(Ink, Accent, Phase(_now, digit.start, 0.15));
        return Blend(lit, ClueSolved, Phase(_now, digit.start + 0.3, DigitTime - 0.3));
    }
    return ClueSolved;
}
