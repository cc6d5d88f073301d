/*
 * Stores passed levels as fixed-size records, so that a single query can seek straight to the one
 * it needs. Queries open their file on demand and leave it open, while operations on whole files
 * and appends close both files first. Append extends the list and then the flags in place; Mend
 * merges the two when they disagree, using ReadPassed to separate sound records from damaged ones.
 */
#include "state/passed_level_files.h"

#include <algorithm>
#include <limits>

#include <QtEndian>

#include "base/format.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "log/d.h"

namespace {

constexpr qint64 RecordSize = 5;
constexpr qint64 FlagOffset = 4;

// The buffer is first filled with the flag, then the level overwrites the first four bytes, which
// leaves the flag in the fifth. Level 300, passed, becomes 2C 01 00 00 01.
QByteArray Record(int level, bool passed) {
    QByteArray record(RecordSize, passed ? 1 : 0);
    qToLittleEndian<qint32>(level, record.data());
    return record;
}

QByteArray CreateInfoForPassedLevels(const std::vector<int>& passedLevels) {
    QByteArray records;
    for (const int level : passedLevels) records += Record(level, true);
    return records;
}

// Gives nothing when `from` is not below `to`, which SetFlag relies on for a level that the file
// already covers.
QByteArray UnpassedRecords(qint64 from, int to) {
    QByteArray records;
    for (qint64 level = from; level < to; ++level) records += Record(static_cast<int>(level), false);
    return records;
}

// The table ends at the highest passed level. Levels 3 and 1 give four records, 20 bytes, with
// bytes 9 and 19 set to 1. A level must not be negative, for it is used as an offset.
QByteArray FlagRecords(const std::vector<int>& passedLevels) {
    if (passedLevels.empty()) return {};
    QByteArray records = UnpassedRecords(0, std::ranges::max(passedLevels) + 1);
    for (const int level : passedLevels) records[level * RecordSize + FlagOffset] = 1;
    return records;
}

bool OpenToRead(QFile& file) {
    return file.isOpen() || (!Files::OperationFails() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
}

// Empty unless the whole record is there.
QByteArray ReadRecord(QFile& file, int index) {
    if (index < 0 || !file.seek(index * RecordSize)) return {};
    const QByteArray record = file.read(RecordSize);
    return record.size() == RecordSize ? record : QByteArray();
}

// A record torn by a crash is cut off, or everything appended after it would be misread.
bool OpenToExtend(QFile& file) {
    // Opened for reading as well, because QFile empties a file that is opened with WriteOnly
    // alone. A size of 23 is cut to 20.
    return !Files::OperationFails() && file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
           file.resize(file.size() - file.size() % RecordSize);
}

bool WriteAt(QFile& file, qint64 offset, const QByteArray& bytes) {
    return !Files::OperationFails() && file.seek(offset) && file.write(bytes) == bytes.size();
}

bool AppendToList(QFile& file, int level) {
    return OpenToExtend(file) && WriteAt(file, file.size(), Record(level, true));
}

bool SetFlag(QFile& file, int level) {
    if (!OpenToExtend(file)) return false;
    // A gap before the level is filled with unpassed records, so that record i stays level i. With
    // three records, level 5 writes records 3, 4 and 5 from byte 15; level 1 overwrites record 1
    // alone and leaves the later ones as they are.
    const qint64 first = std::min<qint64>(file.size() / RecordSize, level);
    return WriteAt(file, first * RecordSize, UnpassedRecords(first, level) + Record(level, true));
}

bool Checked(bool written, const QFile& file) {
    if (!written) D::LogError(D::Tag::Gameplay, Format("[Game Progress] Couldn't write {0}", file.fileName()));
    return written;
}

bool Replace(const QFile& file, const QByteArray& bytes) {
    return Checked(Files::WriteAtomically(file.fileName(), bytes), file);
}

// The levels of the whole records that are marked passed, and whether every record was such a one below `levelCount`.
// A record torn by a crash is no damage: the next append cuts it off.
std::pair<std::vector<int>, bool> ReadPassed(const QByteArray& records, int levelCount, bool isFlags) {
    std::pair<std::vector<int>, bool> read{{}, true};
    for (qint64 at = 0; at + RecordSize <= records.size(); at += RecordSize) {
        const int level = qFromLittleEndian<qint32>(records.constData() + at);
        const char flag = records[at + FlagOffset];
        // A flag record must carry its own index as its level, so record 2 holding level 7 is
        // damaged. A list record must be marked passed and lie in range. A repeated level in the
        // list is not damage, but it is returned just once, at its first place.
        const bool isSound = isFlags ? level == at / RecordSize && (flag == 0 || flag == 1)
                                     : flag == 1 && level >= 0 && level < levelCount;
        read.second = read.second && isSound;
        if (isSound && flag == 1 && level < levelCount && std::ranges::find(read.first, level) == read.first.end())
            read.first.push_back(level);
    }
    return read;
}

} // namespace

PassedLevelFiles::PassedLevelFiles(const QString& difficultyName)
    : _passedList(Paths::Data("collection/" + difficultyName + ".progress")),
      _levelFlags(Paths::Data("collection/" + difficultyName + "_passed.progress")) {}

std::optional<bool> PassedLevelFiles::IsLevelPassed(int level) {
    if (!OpenToRead(_levelFlags)) return std::nullopt;
    const QByteArray record = ReadRecord(_levelFlags, level);
    // A level past the end of the table is simply not passed, since the table reaches no further
    // than it has been extended.
    return !record.isEmpty() && record[FlagOffset] == 1;
}

std::optional<int> PassedLevelFiles::CountPassedLevels() {
    if (!OpenToRead(_passedList)) return std::nullopt;
    // The division leaves out a torn last record: 23 bytes count as 4.
    return static_cast<int>(_passedList.size() / RecordSize);
}

std::optional<int> PassedLevelFiles::PassedLevelIndexToLevel(int index) {
    if (!OpenToRead(_passedList)) return std::nullopt;
    const QByteArray record = ReadRecord(_passedList, index);
    // An index outside the list has no answer either, just like a file that cannot be opened.
    if (record.isEmpty()) return std::nullopt;
    return qFromLittleEndian<qint32>(record.constData());
}

std::vector<int> PassedLevelFiles::ReadPassedList() {
    Close();
    return ReadPassed(Files::Read(_passedList.fileName()).value_or(""), std::numeric_limits<int>::max(), false).first;
}

void PassedLevelFiles::Mend(int levelCount) {
    Close();
    const auto list = Files::Read(_passedList.fileName());
    const auto flags = Files::Read(_levelFlags.fileName());
    // Both files must be readable for a comparison. Without a positive level count every listed
    // level would be out of range, and the list would be rewritten empty.
    if (!list || !flags || levelCount <= 0) return;
    auto [listed, isListSound] = ReadPassed(*list, levelCount, false);
    auto [flagged, areFlagsSound] = ReadPassed(*flags, levelCount, true);
    for (const int level : listed) areFlagsSound = areFlagsSound && std::ranges::find(flagged, level) != flagged.end();
    std::ranges::sort(flagged);
    // The flags do not tell the order of passing, so levels found only there go to the end of the
    // list by number. A list of 4, 2 with flags for 1, 2, 4 becomes 4, 2, 1, and only the list is
    // rewritten.
    for (const int level : flagged) {
        if (std::ranges::find(listed, level) != listed.end()) continue;
        listed.push_back(level);
        isListSound = false;
    }
    // A file that cannot be set aside is left as it is, so its old contents are not overwritten.
    if (!isListSound && Files::SetAside(_passedList.fileName()))
        Replace(_passedList, CreateInfoForPassedLevels(listed));
    if (!areFlagsSound && Files::SetAside(_levelFlags.fileName())) Replace(_levelFlags, FlagRecords(listed));
}

bool PassedLevelFiles::Write(const std::vector<int>& passedLevels) {
    Close();
    return Replace(_passedList, CreateInfoForPassedLevels(passedLevels)) &&
           Replace(_levelFlags, FlagRecords(passedLevels));
}

bool PassedLevelFiles::WriteMissing(const std::vector<int>& passedLevels) {
    Close();
    // A file that exists is kept whatever it holds; only an absent one is created.
    return (_passedList.exists() || Replace(_passedList, CreateInfoForPassedLevels(passedLevels))) &&
           (_levelFlags.exists() || Replace(_levelFlags, FlagRecords(passedLevels)));
}

bool PassedLevelFiles::Append(int level) {
    // A query may have left the files open for reading only, and QFile refuses to open a file that
    // is already open. The level is not looked up first, so passing the same one twice lists and
    // counts it twice.
    Close();
    const bool written =
        Checked(AppendToList(_passedList, level), _passedList) && Checked(SetFlag(_levelFlags, level), _levelFlags);
    Close();
    return written;
}

void PassedLevelFiles::Close() {
    _passedList.close();
    _levelFlags.close();
}
