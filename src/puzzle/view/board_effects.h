#pragma once

#include <optional>
#include <vector>

#include <QImage>

#include "puzzle/model/board.h"
#include "puzzle/view/cell_look.h"
#include "puzzle/view/mistake_effect.h"

// Everything that moves on the board: the wave along a completed line, the glow of a satisfied number, a mistake and
// the final reveal. Each is a function of the time since it began, so the painters just ask how things look now.
class BoardEffects {
public:
    void StartWave(const CrossColumn& line, int from);
    void StartDigit(const CrossColumn& line, int number);
    void StartMistake(const MistakeEffect& mistake) { _mistake = {mistake, _now}; }
    void EndMistake() { _mistake.reset(); }
    void StartReveal(const QImage& picture, QPoint from);

    // Moves time on and forgets the effects that are over. The reveal stays.
    void Advance(double seconds);
    bool IsRunning() const { return MovesCells() || !_digits.empty(); }
    bool MovesCells() const;
    bool Moves(const CrossColumn& line) const;
    bool IsRevealed() const { return _reveal.has_value(); }

    CellLook LookOf(const Board& board, QPoint at) const;
    QColor StripColor(const CrossColumn& line) const;
    QColor DigitColor(const CrossColumn& line, int number) const;

    const MistakeEffect* Mistake() const { return _mistake ? &_mistake->effect : nullptr; }
    double MistakeTime() const { return _mistake ? _now - _mistake->start : 0; }

private:
    struct LineEffect {
        bool isRow;
        int coord;
        // The cell that a wave spreads from, or the number that glows.
        int index;
        double start;
        double duration;

        bool IsOn(const CrossColumn& line) const { return line.IsRow() == isRow && line.Coord() == coord; }
    };
    struct RunningMistake {
        MistakeEffect effect;
        double start;
    };
    struct Reveal {
        QImage picture;
        QPoint from;
        double start;
    };

    const LineEffect* WaveOn(const CrossColumn& line) const;
    // From 0 to 1 while the whole line returns from a wave.
    double Ebb(const LineEffect& wave) const;
    CellLook Revealed(CellLook look, QPoint at) const;

    double _now = 0;
    std::vector<LineEffect> _waves;
    std::vector<LineEffect> _digits;
    std::optional<RunningMistake> _mistake;
    std::optional<Reveal> _reveal;
};
