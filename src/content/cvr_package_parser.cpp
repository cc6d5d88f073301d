/*
 * Opens a package, checks its header and tables against the size of the source, and then looks
 * resources up by name hash. Initialize must succeed before anything can be found, as it fills the
 * tables and sets the start of the data area from which Read seeks. Lookups are binary searches in
 * the sorted tables. Reads share the position of the one open source, so they must not run at the
 * same time.
 */
#include "content/cvr_package_parser.h"

#include <algorithm>
#include <set>

#include <QFile>

#include "base/format.h"
#include "base/gzip.h"
#include "log/d.h"

namespace {

// Far above the largest real resource, a translation table.
constexpr qint64 MaxResourceSize = 16 << 20;
// No deflate stream expands by more than this.
constexpr qint64 MaxCompressionRatio = 1032;

// The explicit return type turns the packed bytes into a plain integer, which the sort check and
// the search can compare.
constexpr auto NameHash = [](const auto& entry) -> std::uint32_t { return entry.nameHash; };

bool ReadExactly(QIODevice& source, void* target, qint64 size) {
    return size == 0 || source.read(static_cast<char*>(target), size) == size;
}

template <typename Entry>
bool ReadTable(QIODevice& source, std::uint32_t count, std::vector<Entry>& table) {
    constexpr qint64 entrySize = sizeof(Entry);
    // Even behind an empty table the file must go on for more than the size of one entry.
    const qint64 left = source.size() - source.pos();
    // The product is taken in 64 bits, so a huge count cannot wrap around. Checking before the
    // resize keeps a false count from claiming memory that the file could never fill.
    if (left <= entrySize || left < count * entrySize) return false;
    table.resize(count);
    // Find relies on this order; an unsorted table would make it miss entries that exist.
    return ReadExactly(source, table.data(), count * entrySize) && std::ranges::is_sorted(table, {}, NameHash);
}

template <typename Entry>
const Entry* Find(const std::vector<Entry>& table, ResourceKey key) {
    const auto found = std::ranges::lower_bound(table, key.hash, {}, NameHash);
    return found != table.end() && NameHash(*found) == key.hash ? &*found : nullptr;
}

// The compressed size is not recorded, so this reads as much as `length` bytes can take up at worst.
std::optional<QByteArray> ReadGzip(QIODevice& source, qint64 length) {
    // For 800 bytes this reads up to 800 + 100 + 1024 = 1924. Bytes of the next resource that come
    // along do no harm, because unpacking stops where the gzip stream ends.
    constexpr qint64 framing = 1024;
    return Gzip::Decompress(source.read(length + length / 8 + framing), length);
}

} // namespace

bool CVRPackageParser::IsIntact(const QString& path) {
    CVRPackageParser parser;
    if (!parser.Initialize(path)) return false;
    // Many names share their bytes, as the daily pictures do; each stretch is read once.
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    try {
        for (const CVRResourceHeader& resource : parser._resources) {
            if (seen.emplace(resource.offset, resource.length).second) parser.Read(resource);
        }
    } catch (const PackageError&) {
        return false;
    }
    return true;
}

bool CVRPackageParser::Initialize(const QString& path) {
    return Initialize(std::make_unique<QFile>(path));
}

bool CVRPackageParser::Initialize(std::unique_ptr<QIODevice> source) {
    _source = std::move(source);
    // The tables can fail after one of them is already filled, so every failure goes through
    // Clear.
    if (_source->open(QIODevice::ReadOnly | QIODevice::Unbuffered) && ReadTables()) return true;
    Clear();
    return false;
}

void CVRPackageParser::Clear() {
    *this = {};
}

bool CVRPackageParser::ReadTables() {
    CVRFileHeader header;
    if (!ReadExactly(*_source, &header, sizeof header) ||
        header.resourceDefinition != CVRFileHeader::ResourceDefinition ||
        header.formatVersion != CVRFileHeader::FormatVersion ||
        !ReadTable(*_source, header.categoriesCount, _categories) ||
        !ReadTable(*_source, header.resourcesCount, _resources))
        return false;
    _isCompressed = header.dataType == CVRFileHeader::Gzip;
    _dataOffset = _source->pos();

    const qint64 dataSize = _source->size() - _dataOffset;
    const qint64 expansion = _isCompressed ? MaxCompressionRatio : 1;
    return std::ranges::all_of(_resources, [&](const CVRResourceHeader& resource) {
        // With 1000 bytes of data and an offset of 900, a plain resource may have 100 bytes and a
        // compressed one 103,200. An offset past the end makes the room negative, which refuses
        // even a length of 0.
        const qint64 room = (dataSize - resource.offset) * expansion;
        return resource.length <= std::min(room, MaxResourceSize);
    });
}

std::optional<QByteArray> CVRPackageParser::ResourceBytes(ResourceKey resource) const {
    const CVRResourceHeader* entry = Find(_resources, resource);
    return entry ? std::optional(Read(*entry)) : std::nullopt;
}

// A failed seek, a broken gzip stream and too few bytes all end in the same log entry and
// exception, so a caller never gets part of a resource.
QByteArray CVRPackageParser::Read(const CVRResourceHeader& resource) const {
    const qint64 length = resource.length;
    if (_source->seek(_dataOffset + resource.offset)) {
        const std::optional<QByteArray> bytes = _isCompressed ? ReadGzip(*_source, length) : _source->read(length);
        if (bytes && bytes->size() == length) return *bytes;
    }
    const QString message = Format("Resource {0} is damaged or ends early", NameHash(resource));
    D::LogError(message);
    throw PackageError(message.toStdString());
}

bool CVRPackageParser::ContainsHash(ResourceKey resource) const {
    return Find(_resources, resource) != nullptr;
}

std::uint32_t CVRPackageParser::CategoryCount(ResourceKey category) const {
    const CVRCategoryHeader* entry = Find(_categories, category);
    // The conversion is spelled out because a PackedInteger converts both from and to integers,
    // which would leave the type of this expression ambiguous.
    return entry ? std::uint16_t{entry->count} : 0;
}
