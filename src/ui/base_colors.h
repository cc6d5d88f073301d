#pragma once

#include <QColor>

// The colours that logic needs. Templates take theirs from Theme.qml.
namespace BaseColors {

inline constexpr QColor MainBlue{46, 134, 237};
inline constexpr QColor MainBlueHalf{46, 134, 237, 128};
inline constexpr QColor ButtonDisabledBody{234, 238, 243};
inline constexpr QColor ButtonDisabledCaption{173, 182, 194};

// `alpha` runs from 0 to 1.
inline QColor ChangeAlpha(QColor color, double alpha) {
    color.setAlpha(static_cast<int>(alpha * 255));
    return color;
}

} // namespace BaseColors
