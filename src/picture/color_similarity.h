#pragma once

#include <cstdlib>

#include "base/color32.h"

// Two colours are the same to the game when their red, green and blue differ by 25 or less on average.
inline bool ColorsAreSimilar(Color32 a, Color32 b) {
    constexpr int threshold = 25;
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 3 * threshold;
}

// A cell of such a colour is background.
inline bool ColorIsWhite(Color32 color) {
    return ColorsAreSimilar(color, Color32::White);
}
