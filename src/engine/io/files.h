#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// Whole-file operations. The writers create missing folders and say whether they succeeded.
// Paths that begin with ":/assets/" name the files built into the program.
namespace Files {

// What a read found. A file that is not there is no fault: it reads as nothing and `isMissing` says so.
struct Contents {
    std::optional<QByteArray> bytes;
    bool isMissing = false;
};
Contents ReadContents(const QString& path);
// The bytes, or nothing both for a file that is missing and for one that could not be read.
std::optional<QByteArray> Read(const QString& path);
// The file holds either its old content or the new, whenever the program dies.
[[nodiscard]] bool WriteAtomically(const QString& path, const QByteArray& bytes);
[[nodiscard]] bool Append(const QString& path, const QByteArray& bytes);
// Puts `from` in the place of `to` in one step.
[[nodiscard]] bool Replace(const QString& from, const QString& to);
// Keeps a damaged file under a name that is not in use, says so in the log and gives that name.
std::optional<QString> SetAside(const QString& path);

// For tests of a failing disk: the operation of this number, counting from now, fails as a broken disk would; 0 lets
// all succeed. Gives the number of operations since the last call.
int FailOperation(int number);
// Counts an operation made by other means, such as an open QFile or the settings database, and tells whether it is
// the one that fails.
bool OperationFails();

} // namespace Files
