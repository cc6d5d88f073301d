#include "state/level_map.h"

#include <algorithm>

#include <QtEndian>

#include "engine/io/files.h"

namespace {

constexpr qint64 IntSize = 4;
constexpr qint64 HeaderLength = IntSize;
constexpr qint64 EntrySize = 1 + IntSize;

} // namespace

bool LevelMap::Init() {
    _file.close();
    const bool isSound = !Files::OperationFails() && _file.open(QIODevice::ReadOnly) && ReadLayout();
    _file.close();
    if (!isSound) _length = 0;
    return isSound;
}

bool LevelMap::ReadLayout() {
    const QByteArray header = _file.read(HeaderLength);
    if (header.size() != HeaderLength) return false;
    const qint64 basicsSize = IntSize * qFromLittleEndian<qint32>(header.constData());
    const qint64 entriesSize = _file.size() - HeaderLength - IntSize - basicsSize;
    if (basicsSize < 0 || entriesSize <= 0 || entriesSize % EntrySize != 0) return false;
    _length = static_cast<int>(entriesSize / EntrySize);

    _file.seek(_file.size() - basicsSize);
    const QByteArray basics = _file.read(basicsSize);
    if (basics.size() != basicsSize) return false;
    _basics.resize(basicsSize / IntSize);
    if (!_basics.empty()) qFromLittleEndian<qint32>(basics.constData(), std::ssize(_basics), _basics.data());
    std::ranges::sort(_basics);
    _basics.erase(std::unique(_basics.begin(), _basics.end()), _basics.end());
    return _basics.empty() || (_basics.front() >= 0 && _basics.back() < _length);
}

bool LevelMap::Write(const QByteArray& bytes) {
    _file.close();
    return Files::WriteAtomically(_file.fileName(), bytes);
}

std::optional<LevelMapItem> LevelMap::ItemAt(int position) {
    if (_length == 0 || !(_file.isOpen() || _file.open(QIODevice::ReadOnly))) return std::nullopt;
    _file.seek(HeaderLength + EntrySize * EntryIndex(std::max(0, position)));
    const QByteArray entry = _file.read(EntrySize);
    if (entry.size() != EntrySize) return std::nullopt;

    const LevelMapItem item{static_cast<Difficulty>(entry[0]), qFromLittleEndian<qint32>(entry.constData() + 1)};
    if (item.difficulty >= Difficulty::one_line || item.levelIndex < 0) return std::nullopt;
    return item;
}

int LevelMap::EntryIndex(int position) const {
    if (position < _length) return position;
    const int cycleLength = _length - static_cast<int>(_basics.size());
    if (cycleLength == 0) return position % _length; // nothing but basic levels: repeat those

    int index = (position - _length) % cycleLength;
    for (const int basic : _basics) {
        if (basic <= index) ++index;
    }
    return index;
}
