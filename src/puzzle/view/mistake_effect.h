#pragma once

#include <QPoint>

#include "puzzle/view/cell_look.h"

// The two error animations as functions of time: the cell, and the flash and ring that spread from it.
struct MistakeEffect {
    enum class Kind { BonusLife, HeartLoss };

    // Diameters are in cells.
    struct Circle {
        double diameter = 0;
        double opacity = 0;
    };
    static constexpr double LargestDiameter = 5.6;
    // A lost heart first shows the refused move for this long.
    static constexpr double RefusedTime = 0.2;

    Kind kind;
    QPoint at;
    CellLook refused;
    CellLook corrected;

    double Duration() const { return kind == Kind::BonusLife ? 1.59 : 1.9; }
    CellLook Cell(double time) const;
    Circle Flash(double time) const;
    Circle Ring(double time) const;
};
