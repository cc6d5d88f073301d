#pragma once

#include <QColor>

// The colours that the board and its clues are painted with.
namespace BoardColors {

constexpr QColor kPaper{255, 255, 255};
constexpr QColor kInk{52, 72, 97};
constexpr QColor kAccent{46, 134, 237};
constexpr QColor kError{250, 82, 104};
constexpr QColor kGridLine{200, 209, 222};
constexpr QColor kDivider{30, 42, 62};
constexpr QColor kCross{110, 127, 151};

constexpr QColor kHighlightBar{74, 143, 227, 26};
constexpr QColor kPreviewFill{212, 242, 255};
constexpr QColor kPreviewFrame{51, 89, 176};
constexpr QColor kPreviewTool{74, 143, 227};
constexpr QColor kWaveMarked{51, 89, 176};
constexpr QColor kWaveEmpty{240, 245, 255};

constexpr QColor kStrip{235, 237, 247};
constexpr QColor kStripSolved{249, 250, 253};
constexpr QColor kStripHighlighted{203, 226, 254};
constexpr QColor kStripWave{191, 207, 255};
constexpr QColor kClueSolved{173, 182, 194};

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
