/*
 * Reads, checks and replaces the file that orders the one-line levels. Init reads only the layout,
 * that is the length and the basic positions, and closes the file again. ItemAt then reopens it
 * when needed, turns a position into an entry index and reads that single entry. Init does not
 * check the entries, so a damaged one shows up only in ItemAt, while ReadEntries checks a whole
 * map held in memory. After Write the layout in memory is still the old one until Init runs.
 */
#include "state/level_map.h"

#include <algorithm>

#include <QBuffer>
#include <QtEndian>

#include "engine/io/files.h"

namespace {

constexpr qint64 IntSize = 4;
constexpr qint64 HeaderLength = IntSize;
constexpr qint64 EntrySize = 1 + IntSize;

struct Layout {
    int length = 0;
    std::vector<int> basics; // ascending, each once
};

std::optional<Layout> ReadLayout(QIODevice& map) {
    const QByteArray header = map.read(HeaderLength);
    if (header.size() != HeaderLength) return std::nullopt;
    const qint64 basicsSize = IntSize * qFromLittleEndian<qint32>(header.constData());
    // The entry count is not stored but follows from the size: 66 bytes with 2 basic positions
    // leave 66 - 4 - 4 - 8 = 50, which is 10 entries of 5 bytes. A remainder means damage.
    const qint64 entriesSize = map.size() - HeaderLength - IntSize - basicsSize;
    if (basicsSize < 0 || entriesSize <= 0 || entriesSize % EntrySize != 0) return std::nullopt;
    Layout layout{static_cast<int>(entriesSize / EntrySize), {}};

    map.seek(map.size() - basicsSize);
    const QByteArray basics = map.read(basicsSize);
    if (basics.size() != basicsSize) return std::nullopt;
    std::vector<int>& positions = layout.basics;
    positions.resize(basicsSize / IntSize);
    if (!positions.empty()) qFromLittleEndian<qint32>(basics.constData(), std::ssize(positions), positions.data());
    // EntryIndex relies on ascending positions without duplicates; a repeated one would be skipped
    // twice and shorten the cycle.
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (!positions.empty() && (positions.front() < 0 || positions.back() >= layout.length)) return std::nullopt;
    return layout;
}

std::optional<LevelMapItem> DecodeEntry(const QByteArray& entry) {
    if (entry.size() != EntrySize) return std::nullopt;
    const LevelMapItem item{static_cast<Difficulty>(entry[0]), qFromLittleEndian<qint32>(entry.constData() + 1)};
    // Entries must name a difficulty that comes before `one_line` in the enum, so a map cannot
    // refer to the one-line sequence itself.
    if (item.difficulty >= Difficulty::one_line || item.levelIndex < 0) return std::nullopt;
    return item;
}

} // namespace

bool LevelMap::Init() {
    _file.close();
    std::optional<Layout> layout;
    if (!Files::OperationFails() && _file.open(QIODevice::ReadOnly)) layout = ReadLayout(_file);
    _file.close();
    _length = layout ? layout->length : 0;
    _basics = layout ? std::move(layout->basics) : std::vector<int>();
    return layout.has_value();
}

std::optional<std::vector<LevelMapItem>> LevelMap::ReadEntries(const QByteArray& bytes) {
    QBuffer map;
    map.setData(bytes);
    map.open(QIODevice::ReadOnly);
    const std::optional<Layout> layout = ReadLayout(map);
    if (!layout) return std::nullopt;
    std::vector<LevelMapItem> entries;
    for (int index = 0; index < layout->length; ++index) {
        const auto item = DecodeEntry(bytes.mid(HeaderLength + EntrySize * index, EntrySize));
        // One bad entry rejects the whole map, so a caller never gets a list with gaps.
        if (!item) return std::nullopt;
        entries.push_back(*item);
    }
    return entries;
}

bool LevelMap::Write(const QByteArray& bytes) {
    _file.close();
    return Files::WriteAtomically(_file.fileName(), bytes);
}

std::optional<LevelMapItem> LevelMap::ItemAt(int position) {
    // The file stays open between calls. The length check also keeps EntryIndex from dividing by
    // 0.
    if (_length == 0 || !(_file.isOpen() || _file.open(QIODevice::ReadOnly))) return std::nullopt;
    _file.seek(HeaderLength + EntrySize * EntryIndex(std::max(0, position)));
    return DecodeEntry(_file.read(EntrySize));
}

// The first round uses every entry, later ones skip the basics. With 10 entries and basics 0, 1
// and 5 the cycle has 7: position 13 gives 3, which basics 0, 1 and 5 push to 4, 5 and then 6.
int LevelMap::EntryIndex(int position) const {
    if (position < _length) return position;
    const int cycleLength = _length - static_cast<int>(_basics.size());
    if (cycleLength == 0) return position % _length; // nothing but basic levels: repeat those

    int index = (position - _length) % cycleLength;
    for (const int basic : _basics) {
        // Works only in ascending order, as each step can bring the index up to the next basic
        // position.
        if (basic <= index) ++index;
    }
    return index;
}
