/*
 * Holds the palette as compile-time constants, with two helpers that derive further colours from
 * it. Values are red, green, blue and, where given, alpha, from 0 to 255.
 */
#pragma once

#include <QColor>

// The colours that the board and its clues are painted with.
namespace BoardColors {

constexpr QColor Paper{255, 255, 255};
constexpr QColor Ink{52, 72, 97};
constexpr QColor Accent{46, 134, 237};
constexpr QColor Error{250, 82, 104};
constexpr QColor GridLine{200, 209, 222};
constexpr QColor Divider{30, 42, 62};
constexpr QColor Cross{110, 127, 151};

// An alpha of 26 is about a tenth, so the cells stay visible under the bar.
constexpr QColor HighlightBar{74, 143, 227, 26};
constexpr QColor PreviewFill{212, 242, 255};
constexpr QColor PreviewFrame{51, 89, 176};
constexpr QColor PreviewTool{74, 143, 227};
constexpr QColor WaveMarked{51, 89, 176};
constexpr QColor WaveEmpty{240, 245, 255};

constexpr QColor Strip{235, 237, 247};
constexpr QColor StripSolved{249, 250, 253};
constexpr QColor StripHighlighted{203, 226, 254};
constexpr QColor StripWave{191, 207, 255};
constexpr QColor DarkDigit{16, 24, 40};
constexpr QColor ClueSolved{173, 182, 194};

inline QColor Blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
            mix(from.alpha(), to.alpha())};
}

inline QColor WithAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace BoardColors
