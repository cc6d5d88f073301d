/*
 * Turns a name into the 32-bit number by which packages list it. Hash takes the name in blocks of
 * twelve code units, adds each block to three running words and mixes them, then does the same
 * with the remainder and the length.
 */
#include "content/hash_value.h"

namespace HashValue {
namespace {

constexpr std::uint32_t GoldenRatio = 0x9e3779b9;
constexpr qsizetype BlockSize = 12;

void Mix(std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    constexpr int rounds[3][3] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};
    for (const auto& shift : rounds) {
        a = (a - b - c) ^ (c >> shift[0]);
        b = (b - c - a) ^ (a << shift[1]);
        c = (c - a - b) ^ (b >> shift[2]);
    }
}

// Four code units from `start` as a little-endian word; units past the end count as zero.
std::uint32_t Word(QStringView text, qsizetype start) {
    std::uint32_t word = 0;
    // Units are added, not masked to a byte: "AB" gives 0x4241, while a unit above 0xFF carries
    // into the next byte.
    for (qsizetype i = 0; i < 4 && start + i < text.size(); ++i)
        word += std::uint32_t{text[start + i].unicode()} << (8 * i);
    return word;
}

} // namespace

std::uint32_t Hash(QStringView name) {
    std::uint32_t a = GoldenRatio;
    std::uint32_t b = GoldenRatio;
    std::uint32_t c = 0;
    QStringView rest = name;
    for (; rest.size() >= BlockSize; rest = rest.sliced(BlockSize)) {
        a += Word(rest, 0);
        b += Word(rest, 4);
        c += Word(rest, 8);
        Mix(a, b, c);
    }
    a += Word(rest, 0);
    b += Word(rest, 4);
    // The shift leaves the lowest byte of this word to the length. A name of 5 units puts four in
    // a, one in b and adds just 5 to c.
    c += static_cast<std::uint32_t>(name.size()) + (Word(rest, 8) << 8);
    Mix(a, b, c);
    return c;
}

} // namespace HashValue
