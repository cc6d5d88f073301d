#include "state/passed_level_files.h"

#include <algorithm>

#include <QtEndian>

#include "base/format.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "log/d.h"

namespace {

constexpr qint64 RecordSize = 5;
constexpr qint64 FlagOffset = 4;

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

QByteArray UnpassedRecords(qint64 from, int to) {
    QByteArray records;
    for (qint64 level = from; level < to; ++level) records += Record(static_cast<int>(level), false);
    return records;
}

QByteArray FlagRecords(const std::vector<int>& passedLevels) {
    if (passedLevels.empty()) return {};
    QByteArray records = UnpassedRecords(0, std::ranges::max(passedLevels) + 1);
    for (const int level : passedLevels) records[level * RecordSize + FlagOffset] = 1;
    return records;
}

bool OpenToRead(QFile& file) {
    return file.isOpen() || file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Empty unless the whole record is there.
QByteArray ReadRecord(QFile& file, int index) {
    if (index < 0 || !file.seek(index * RecordSize)) return {};
    const QByteArray record = file.read(RecordSize);
    return record.size() == RecordSize ? record : QByteArray();
}

// A record torn by a crash is cut off, or everything appended after it would be misread.
bool OpenToExtend(QFile& file) {
    return file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
           file.resize(file.size() - file.size() % RecordSize);
}

bool WriteAt(QFile& file, qint64 offset, const QByteArray& bytes) {
    return file.seek(offset) && file.write(bytes) == bytes.size();
}

bool AppendToList(QFile& file, int level) {
    return OpenToExtend(file) && WriteAt(file, file.size(), Record(level, true));
}

bool SetFlag(QFile& file, int level) {
    if (!OpenToExtend(file)) return false;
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

} // namespace

PassedLevelFiles::PassedLevelFiles(const QString& difficultyName)
    : _passedList(Paths::Data("collection/" + difficultyName + ".progress")),
      _levelFlags(Paths::Data("collection/" + difficultyName + "_passed.progress")) {}

std::optional<bool> PassedLevelFiles::IsLevelPassed(int level) {
    if (!OpenToRead(_levelFlags)) return std::nullopt;
    const QByteArray record = ReadRecord(_levelFlags, level);
    return !record.isEmpty() && record[FlagOffset] == 1;
}

std::optional<int> PassedLevelFiles::CountPassedLevels() {
    if (!OpenToRead(_passedList)) return std::nullopt;
    return static_cast<int>(_passedList.size() / RecordSize);
}

std::optional<int> PassedLevelFiles::PassedLevelIndexToLevel(int index) {
    if (!OpenToRead(_passedList)) return std::nullopt;
    const QByteArray record = ReadRecord(_passedList, index);
    if (record.isEmpty()) return std::nullopt;
    return qFromLittleEndian<qint32>(record.constData());
}

bool PassedLevelFiles::Write(const std::vector<int>& passedLevels) {
    Close();
    return Replace(_passedList, CreateInfoForPassedLevels(passedLevels)) &&
           Replace(_levelFlags, FlagRecords(passedLevels));
}

bool PassedLevelFiles::WriteMissing(const std::vector<int>& passedLevels) {
    Close();
    return (_passedList.exists() || Replace(_passedList, CreateInfoForPassedLevels(passedLevels))) &&
           (_levelFlags.exists() || Replace(_levelFlags, FlagRecords(passedLevels)));
}

bool PassedLevelFiles::Append(int level) {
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
