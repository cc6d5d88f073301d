#pragma once

#include <cstdint>

// The ways the levels are sorted. The numbers are stored in saves and level maps, and index the difficulty table.
enum class Difficulty : std::uint8_t {
    easy = 0,
    medium = 1,
    hard = 2,
    hard_old = 3,
    basic = 4,
    expert = 5,
    multicolor = 6,
    one_line = 7,
    unknown = 254,
    current = 255, // stands for the difficulty being played
};
