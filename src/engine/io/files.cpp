/*
 * Reads, writes and renames whole files and reports failure through return values. Reads from
 * disk, the writers and Replace first ask OperationFails, which counts them against the number set
 * by FailOperation, so a test can break a chosen one.
 */
#include "engine/io/files.h"

#include <atomic>
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "base/format.h"
#include "log/engine_log.h"

namespace {

// The test hook: operations counted since it was set, and the one that fails.
std::atomic<int> operations = 0;
std::atomic<int> failing = 0;

bool MakeFolderFor(const QString& path) {
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace

bool Files::OperationFails() {
    // After FailOperation(2) the first operation counts 1 and goes on, the second counts 2 and
    // fails. Counting starts at 1, so 0 matches nothing.
    return ++operations == failing;
}

int Files::FailOperation(int number) {
    failing = number;
    return operations.exchange(0);
}

Files::Contents Files::ReadContents(const QString& path) {
    if (!path.startsWith(":/") && OperationFails()) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {.isMissing = !file.exists()};
    QByteArray bytes = file.readAll();
    // readAll gives whatever it got before an error; without this check a partial read would pass
    // for the whole file.
    if (file.error() != QFile::NoError) return {};
    return {.bytes = std::move(bytes)};
}

std::optional<QByteArray> Files::Read(const QString& path) {
    return ReadContents(path).bytes;
}

bool Files::WriteAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // The bytes go to a temporary file that takes the place of `path` only in commit, so a failure
    // before that leaves the old content.
    return !OperationFails() && MakeFolderFor(path) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

bool Files::Append(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return !OperationFails() && MakeFolderFor(path) && file.open(QIODevice::Append) &&
           file.write(bytes) == bytes.size() && file.flush();
}

bool Files::Replace(const QString& from, const QString& to) {
    // QFile::rename would refuse a `to` that exists.
    return !OperationFails() && std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

std::optional<QString> Files::SetAside(const QString& path) {
    QString kept = path + ".damaged";
    // For a.json the names tried are a.json.damaged, a.json.damaged2, a.json.damaged3 and so on.
    for (int number = 2; QFileInfo::exists(kept); ++number) kept = Format("{0}.damaged{1}", path, number);
    if (!Replace(path, kept)) return std::nullopt;
    EngineLog::Warning(Format("{0} is damaged and was set aside as {1}", path, kept));
    return kept;
}
