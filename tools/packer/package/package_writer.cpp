/*
 * Encodes puzzles as binary records and gathers named records into a package. Add appends new
 * bytes to the data and ties the name's hash to their offset; Bytes then writes the header, both
 * tables and the data. Offsets count from the start of the data, so they hold however long the
 * tables become.
 */
#include "package/package_writer.h"

#include <QString>
#include <fmt/format.h>

#include "content/hash_value.h"
#include "content/package_format.h"

namespace packer {
namespace {

uint32_t HashOf(const std::string& name) {
    return HashValue::Hash(QString::fromStdString(name));
}

std::string RecordHead(int size, size_t paletteSize, size_t dataSize) {
    PMData head{};
    head.resourceDefinition = CVRFileHeader::ResourceDefinition;
    head.formatVersion = CVRFileHeader::FormatVersion;
    head.width = uint16_t(size);
    head.height = uint16_t(size);
    // The size is in bytes, not colours: white and five solids make 24.
    head.paletteSize = uint8_t(paletteSize);
    head.dataSize = uint32_t(dataSize);
    return BytesOf(head);
}

} // namespace

std::string LevelRecord(const Puzzle& puzzle) {
    std::string name = puzzle.id;
    // Cuts the id or pads it with zero bytes, since the field has a fixed width.
    name.resize(PMData::NameSize);
    std::string palette(4, '\xFF'); // White, for the empty cells.
    // Blue comes first here, unlike in the texture's pixels. With white at 0, solids[v - 1] lands
    // at entry v, so the cells serve as indexes unchanged.
    for (Rgb color : puzzle.solids) palette += {char(color.b), char(color.g), char(color.r), '\xFF'};
    const std::string indexes(puzzle.solution.cells.begin(), puzzle.solution.cells.end());
    return RecordHead(puzzle.solution.size, palette.size(), indexes.size()) + name + palette + indexes;
}

std::string TextureRecord(const Puzzle& puzzle) {
    const int size = puzzle.solution.size;
    std::string pixels;
    // Rows go out from the bottom up: a side of 2 gives pixels 2, 3, 0, 1.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const Rgb color = puzzle.reveal[x + y * size];
            pixels += {char(color.r), char(color.g), char(color.b)};
        }
    }
    return RecordHead(size, 0, pixels.size()) + pixels;
}

void PackageWriter::Add(const std::string& name, const std::string& bytes, const Place& origin) {
    // The offset must be taken before the bytes are appended. Known bytes keep their first offset.
    const auto [stored, isNewData] = _offsets.try_emplace(bytes, uint32_t(_data.size()));
    if (isNewData) _data += bytes;
    // The name is kept for the error message; adding the same name twice fails too, even with
    // equal bytes.
    const auto [known, isNewHash] =
        _resources.try_emplace(HashOf(name), Resource{name, stored->second, uint32_t(bytes.size())});
    if (!isNewHash) throw ContentError(origin, fmt::format("'{}' has the same hash as '{}'", name, known->second.name));
}

void PackageWriter::AddCategory(const std::string& name, size_t count) {
    _categories[HashOf(name)] = uint16_t(count);
}

std::string PackageWriter::Bytes() const {
    CVRFileHeader header{};
    header.resourceDefinition = CVRFileHeader::ResourceDefinition;
    header.formatVersion = CVRFileHeader::FormatVersion;
    header.categoriesCount = uint32_t(_categories.size());
    header.resourcesCount = uint32_t(_resources.size());
    std::string bytes = BytesOf(header);
    // Both maps run in ascending order of hash, so the tables are sorted whatever the order of the
    // calls.
    for (const auto& [hash, count] : _categories) bytes += BytesOf(CVRCategoryHeader{hash, count});
    for (const auto& [hash, resource] : _resources) {
        bytes += BytesOf(CVRResourceHeader{hash, resource.offset, resource.length});
    }
    return bytes + _data;
}

} // namespace packer
