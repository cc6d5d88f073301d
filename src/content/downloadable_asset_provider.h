#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "base/singleton.h"
#include "engine/io/http.h"
#include "engine/io/paths.h"

// Brings packages into the writable data folder, from the game's read-only files or from the content server. A file
// appears under its name whole or not at all. Completions arrive in a later frame, unless `owner` is gone.
class DownloadableAssetProvider : public Singleton<DownloadableAssetProvider> {
public:
    struct Settings {
        // The base address of the content server. While it is empty nothing is requested.
        QString serverAddress;
        // Reads a text of the remote configuration, where the versions on the server are published.
        std::function<QString(const QString& key, const QString& fallback)> remoteText;
        HttpLimits limits = {.seconds = 300};
        QString builtInFolder = Paths::Share();
    };
    using Completion = std::function<void(bool success)>;

    explicit DownloadableAssetProvider(Settings settings) : _settings(std::move(settings)) {}

    bool HasServer() const { return !_settings.serverAddress.isEmpty(); }
    QString PublishedVersion(const QString& configKey, const QString& fallback) const {
        return _settings.remoteText(configKey, fallback);
    }

    QString BuiltInPath(const QString& fileName) const { return _settings.builtInFolder + '/' + fileName; }
    void CopyFromBuiltIn(const QString& fileName, QObject* owner, Completion completion);
    // Saves the file as `savePrefix` + `fileName`.
    void DownloadPackFromServer(const QString& fileName, const QString& version, const QString& savePrefix,
                                QObject* owner, Completion completion);

private:
    Settings _settings;
};
