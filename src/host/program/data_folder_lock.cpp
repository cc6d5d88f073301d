#include "host/program/data_folder_lock.h"

#include <cerrno>
#include <stdexcept>

#include <QDir>
#include <QFileInfo>
#include <sys/file.h>

DataFolderLock::DataFolderLock(const QString& folder) : _file(folder + "/lock") {
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable() || !_file.open(QIODevice::ReadWrite))
        throw std::runtime_error("Pelmora cannot write to its data folder, " + folder.toStdString() + ".");
    // A file system without locks fails in other ways, and is no reason to refuse to play.
    if (flock(_file.handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Pelmora is already running on the data folder " + folder.toStdString() + ".");
}
