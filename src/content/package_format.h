#pragma once

#include <cstdint>

#include <QtEndian>

// The bytes of a ".cvr" package and of the picture records in it, for its reader and its writer.
//
// A package is a header, a table of categories and a table of resources, both sorted by name hash,
// and then the data area. Everything is little-endian and nothing is padded.

// An integer as the file holds it. Being bytes, it may lie at any address.
template <typename T>
class PackedInteger {
public:
    PackedInteger(T value = 0) { qToLittleEndian(value, _bytes); }
    operator T() const { return qFromLittleEndian<T>(_bytes); }

private:
    unsigned char _bytes[sizeof(T)];
};

struct CVRFileHeader {
    static constexpr std::uint16_t ResourceDefinition = 2020;
    static constexpr std::uint16_t FormatVersion = 1000;
    // With this data type every resource is a gzip stream of its own; with any other it is plain.
    static constexpr std::uint8_t Gzip = 2;

    PackedInteger<std::uint16_t> resourceDefinition;
    PackedInteger<std::uint16_t> formatVersion;
    std::uint8_t dataType;
    PackedInteger<std::uint32_t> categoriesCount;
    PackedInteger<std::uint32_t> resourcesCount;
};

struct CVRCategoryHeader {
    PackedInteger<std::uint32_t> nameHash;
    PackedInteger<std::uint16_t> count;
};

struct CVRResourceHeader {
    PackedInteger<std::uint32_t> nameHash;
    PackedInteger<std::uint32_t> offset; // from the start of the data area
    PackedInteger<std::uint32_t> length; // after decompression
};

// The head of a picture record. In a level record it is followed by the name, the palette (blue,
// green, red, alpha) and one palette index a cell, top row first. In a texture record, which has
// no palette, it is followed by the pixels (red, green, blue), bottom row first.
struct PMData {
    static constexpr int NameSize = 64;
    // Far beyond any board of the game. A longer side is no picture: its board would not fit in memory, nor could a
    // game of it be saved.
    static constexpr int MaxSide = 256;

    PackedInteger<std::uint16_t> resourceDefinition;
    PackedInteger<std::uint16_t> formatVersion;
    PackedInteger<std::uint16_t> width;
    PackedInteger<std::uint16_t> height;
    std::uint8_t paletteSize; // in bytes
    PackedInteger<std::uint32_t> dataSize;
};

static_assert(sizeof(CVRFileHeader) == 13 && sizeof(CVRCategoryHeader) == 6);
static_assert(sizeof(CVRResourceHeader) == 12 && sizeof(PMData) == 13);
