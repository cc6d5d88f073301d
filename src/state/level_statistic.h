#pragma once

#include <QString>

// How often a level was begun and how long its first solve took.
struct LevelStatistic {
    int Attempts = 0;
    float TimeFirst = 0; // seconds; 0 until solved

    // "attempts,seconds", with a decimal point in every locale.
    QString ToString() const;
    // A part that is no number reads as 0.
    static LevelStatistic FromString(const QString& text);

    bool operator==(const LevelStatistic&) const = default;
};
