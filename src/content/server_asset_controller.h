#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVersionNumber>

// Keeps one package in the writable data folder current. At start-up it chooses between the installed copy and the
// built-in one; when the remote configuration names a newer version it downloads that, has the owner check it, and
// only then puts it in place. Whatever goes wrong, the installed copy and its version stay as they were.
class ServerAssetController {
public:
    using ValidityCheck = std::function<bool(const QString& path)>;
    // `updated` is false when the file is the one that was already installed.
    using AssetCallback = std::function<void(bool updated, const QString& path)>;

    ServerAssetController(QString name, QVersionNumber localVersion, QString configKey);

    // `onAssetCopied` gets the copy to start with, once; `onAssetUpdated` gets every newer one from the server.
    void ConfigureAsset(ValidityCheck checkValidity, AssetCallback onAssetCopied, AssetCallback onAssetUpdated);
    void ConfigureAsset(ValidityCheck checkValidity, const AssetCallback& onAsset);
    void CheckAssetForUpdates();
    // The callback runs even when the copy failed, so that the owner finds out by opening the file.
    void CopyAssetFromBuiltIn(AssetCallback onAssetCopied);

    // The version of the installed copy; 0.0 when there is none.
    QVersionNumber GetAssetVersion() const;
    static QString GetAssetVersionKey(const QString& fileName);
    // Two to four numbers with dots between them; anything else is 0.0.
    QVersionNumber ConvertToVersion(const QString& text) const;

private:
    void OnDownloadedFromServer(bool success, const QVersionNumber& version);
    bool CopyDownloadedAsset(const QString& candidatePath, const QVersionNumber& version);
    QVersionNumber VersionToBeat() const;
    void UpdateAssetVersion(const QVersionNumber& version);
    QString InstalledPath() const;

    QString _name;
    QVersionNumber _localVersion;
    QString _configKey;
    ValidityCheck _checkAssetValidity;
    AssetCallback _onAssetUpdated;
    bool _isDownloading = false;
    QObject _lifetime;
};
