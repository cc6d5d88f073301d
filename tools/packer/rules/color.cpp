/*
 * Converts colours between 8-bit sRGB and CIELAB and measures how far apart they are. Both
 * directions pass through linear light and XYZ, and ToRgb undoes the steps of ToLab in reverse
 * order. Colour-blind sight is imitated in linear light too, then encoded again, so that its
 * distances are on the same scale as those of normal sight.
 */
#include "rules/color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace packer {
namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// Between linear sRGB and XYZ, with XYZ scaled so that the D65 white is (1, 1, 1).
constexpr Matrix RgbToXyz{{{0.43395, 0.37621, 0.18984}, {0.21267, 0.71515, 0.07218}, {0.01776, 0.10947, 0.87277}}};
// The inverse of RgbToXyz, so the two must change together. Each row of both sums to 1, which
// gives greys equal x, y and z and hence an a and b of about 0.
constexpr Matrix XyzToRgb{{{3.07996, -1.53714, -0.54282}, {-0.92126, 1.87601, 0.04525}, {0.05289, -0.20403, 1.15114}}};

// Dichromatic sight in linear sRGB, after Viénot, Brettel and Mollon (1999).
constexpr Matrix Protanopia{{{0.11238, 0.88762, 0}, {0.11238, 0.88762, 0}, {0.00401, -0.00401, 1}}};
// Equal rows for red and green are what makes the two channels indistinguishable.
constexpr Matrix Deuteranopia{{{0.29275, 0.70725, 0}, {0.29275, 0.70725, 0}, {-0.02234, 0.02234, 1}}};

constexpr double LabKnee = 6.0 / 29;

Vector Apply(const Matrix& matrix, const Vector& v) {
    const auto dot = [&](const Vector& row) { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2]; };
    return {dot(matrix[0]), dot(matrix[1]), dot(matrix[2])};
}

Vector ToLinear(Rgb color) {
    const auto decode = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return {decode(color.r / 255.0), decode(color.g / 255.0), decode(color.b / 255.0)};
}

Rgb FromLinear(const Vector& linear) {
    const auto encode = [](double c) {
        // ToRgb can ask for colours outside sRGB, whose channels would wrap round in a byte.
        c = std::clamp(c, 0.0, 1.0);
        return uint8_t(std::lround(255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055)));
    };
    return {encode(linear[0]), encode(linear[1]), encode(linear[2])};
}

} // namespace

std::string Rgb::Hex() const {
    return fmt::format("{:02X}{:02X}{:02X}", r, g, b);
}

double Lab::Chroma() const {
    return std::hypot(a, b);
}

Lab ToLab(Rgb color) {
    const auto compress = [](double t) {
        // The branches meet at the knee: for t = (6/29)³ the straight line gives 2/29 + 4/29, the
        // same 6/29 as the cube root.
        return t > LabKnee * LabKnee * LabKnee ? std::cbrt(t) : t / (3 * LabKnee * LabKnee) + 4.0 / 29;
    };
    const Vector xyz = Apply(RgbToXyz, ToLinear(color));
    const double x = compress(xyz[0]), y = compress(xyz[1]), z = compress(xyz[2]);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

Rgb ToRgb(Lab color) {
    // Compares with the knee itself, not its cube, because t is already on the compressed scale.
    const auto expand = [](double t) { return t > LabKnee ? t * t * t : 3 * LabKnee * LabKnee * (t - 4.0 / 29); };
    const double y = (color.l + 16) / 116;
    return FromLinear(Apply(XyzToRgb, {expand(y + color.a / 500), expand(y), expand(y - color.b / 200)}));
}

double DeltaE(const Lab& first, const Lab& second) {
    const double l = first.l - second.l, a = first.a - second.a, b = first.b - second.b;
    return std::sqrt(l * l + a * a + b * b);
}

int ChannelDistance(Rgb first, Rgb second) {
    return std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b);
}

int DistanceToAnyEye(Rgb first, Rgb second) {
    const auto seenBy = [&](const Matrix& eye) {
        return ChannelDistance(FromLinear(Apply(eye, ToLinear(first))), FromLinear(Apply(eye, ToLinear(second))));
    };
    // Normal sight is among the three, so the result never exceeds the plain ChannelDistance.
    return std::min({ChannelDistance(first, second), seenBy(Protanopia), seenBy(Deuteranopia)});
}

} // namespace packer
