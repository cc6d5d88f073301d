#pragma once

#include <QFile>

// Claims a data folder for this copy of the game. The system holds the lock, so it ends with the process however
// that ends, and is never stale.
class DataFolderLock {
public:
    // Creates the folder if need be. Throws std::runtime_error, with a sentence for the player, when the folder
    // cannot be written or another copy is using it.
    explicit DataFolderLock(const QString& folder);

private:
    QFile _file;
};
