#pragma once

#include <cstdint>

#include <QColor>

// A colour of the puzzle: four 8-bit channels. Two are equal only when all four are.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static const Color32 White;
    static const Color32 Black;

    static Color32 FromQColor(const QColor& color) {
        const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
        return {channel(color.red()), channel(color.green()), channel(color.blue()), channel(color.alpha())};
    }
    QColor ToQColor() const { return {r, g, b, a}; }
    // Six upper-case digits, as in "2E86ED".
    QString ToHexRgb() const { return ToQColor().name().sliced(1).toUpper(); }

    bool operator==(const Color32&) const = default;
};

inline constexpr Color32 Color32::White{255, 255, 255, 255};
inline constexpr Color32 Color32::Black{0, 0, 0, 255};
