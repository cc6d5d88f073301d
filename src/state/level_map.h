#pragma once

#include <optional>
#include <vector>

#include <QFile>

#include "picture/difficulty.h"

struct LevelMapItem {
    Difficulty difficulty = Difficulty::easy;
    int levelIndex = 0;
};

// One order of levels for the one-line sequence, read from its file an entry at a time. The file holds, little-endian,
// the number of basic positions (int32), the entries (a difficulty byte and an int32 level), four unused bytes, and
// the basic positions (int32 each).
class LevelMap {
public:
    explicit LevelMap(const QString& filePath) : _file(filePath) {}

    // Reads the length and the basic positions. False, and the map is empty, when the file is missing or damaged.
    bool Init();
    // Replaces the file; Init must follow.
    bool Write(const QByteArray& bytes);
    // Every entry of a map's bytes, in order; nothing when the map or one of its entries is damaged.
    static std::optional<std::vector<LevelMapItem>> ReadEntries(const QByteArray& bytes);

    int Length() const { return _length; }
    // Past its end the map goes round and round, leaving out the basic positions. Nothing when the entry is damaged.
    std::optional<LevelMapItem> ItemAt(int position);

private:
    int EntryIndex(int position) const;

    QFile _file;
    int _length = 0;
    std::vector<int> _basics; // ascending, each once
};
