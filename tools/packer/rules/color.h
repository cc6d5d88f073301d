// Colours as the game compares them and as eyes see them.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace packer {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;

    // clang-tidy 14 takes the 0 that the defaulted comparison compares against for a null pointer.
    auto operator<=>(const Rgb&) const = default; // NOLINT(modernize-use-nullptr)
    std::string Hex() const;
};

inline constexpr Rgb White{255, 255, 255};

// CIELAB, in which equal distances look about equally different.
struct Lab {
    double l = 0, a = 0, b = 0;

    double Chroma() const;
};

Lab ToLab(Rgb color);
Rgb ToRgb(Lab color);
double DeltaE(const Lab& first, const Lab& second);

// The game takes two colours for one when their channels differ by no more than this in sum.
inline constexpr int SameColorDistance = 75;

// Any lighter, and a white clue digit cannot be read on the colour.
inline constexpr double MaxSolidLightness = 82.5;

int ChannelDistance(Rgb first, Rgb second);

// The least channel distance among normal sight and the two kinds of red-green colour blindness.
int DistanceToAnyEye(Rgb first, Rgb second);

} // namespace packer
