/*
 * Joins a root folder for each kind of file with the game's own folder and the given name.
 */
#include "engine/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString Within(const QString& root, const QString& name) {
    // cleanPath drops the trailing slash that an empty name leaves and folds the ".." that Share
    // brings: /opt/bin/../share becomes /opt/share.
    return QDir::cleanPath(root + "/pelmora/" + name);
}

} // namespace

QString Paths::Data(const QString& name) {
    return Within(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), name);
}

QString Paths::State(const QString& name) {
    // QStandardPaths does not know this folder yet.
    const QString root = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset, empty or relative variable falls back to the folder under home.
    return Within(QDir::isAbsolutePath(root) ? root : QDir::homePath() + "/.local/state", name);
}

QString Paths::Config(const QString& name) {
    return Within(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), name);
}

QString Paths::Share(const QString& name) {
    return Within(QCoreApplication::applicationDirPath() + "/../share", name);
}
