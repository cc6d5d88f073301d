/*
 * Takes one package file through start-up and later updates. ConfigureAsset stores the owner's
 * callbacks, hands over either the installed file or a copy from the build, and both ways end in
 * CheckAssetForUpdates. A newer published version is downloaded under a prefixed name beside the
 * installed file and replaces it only after the owner's check passes. The version in Prefs is
 * written after the file operation has succeeded, and the next comparison starts from it.
 * ConfigureAsset has to come before any update check, because a finished download calls the
 * functions stored there.
 */
#include "content/server_asset_controller.h"

#include <QFile>

#include "base/format.h"
#include "content/downloadable_asset_provider.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "log/d.h"
#include "store/prefs.h"

namespace {

// Keeps a download apart from the installed file, since both lie in the same data folder.
constexpr const char* CandidatePrefix = "Server_";

template <typename... Args>
void Log(const QString& format, const Args&... args) {
    D::Log("[Server Asset] " + Format(format, args...));
}

} // namespace

ServerAssetController::ServerAssetController(QString name, QVersionNumber localVersion, QString configKey)
    : _name(std::move(name)), _localVersion(std::move(localVersion)), _configKey(std::move(configKey)) {}

void ServerAssetController::ConfigureAsset(ValidityCheck checkValidity, const AssetCallback& onAsset) {
    ConfigureAsset(std::move(checkValidity), onAsset, onAsset);
}

void ServerAssetController::ConfigureAsset(ValidityCheck checkValidity, AssetCallback onAssetCopied,
                                           AssetCallback onAssetUpdated) {
    _checkAssetValidity = std::move(checkValidity);
    _onAssetUpdated = std::move(onAssetUpdated);
    // What a download left when the program died before it was applied.
    QFile::remove(Paths::Data(CandidatePrefix + _name));
    const QVersionNumber installed = GetAssetVersion();
    // A missing file forces the copy whatever version is saved. Otherwise only an older one does:
    // with 1.4 in the build, a saved 1.3 is replaced, while 1.4 or a downloaded 1.5 stays.
    if (!QFile::exists(InstalledPath()) || installed < _localVersion) {
        Log("There is no {0} or it is old. Copy from build", _name);
        CopyAssetFromBuiltIn(std::move(onAssetCopied));
        return;
    }
    Log("Init {0} with saved version {1}", _name, installed.toString());
    onAssetCopied(false, InstalledPath());
    CheckAssetForUpdates();
}

void ServerAssetController::CopyAssetFromBuiltIn(AssetCallback onAssetCopied) {
    // The lambda uses this, so it must not run once the controller is gone.
    DownloadableAssetProvider::Instance().CopyFromBuiltIn(_name, &_lifetime, [this, onAssetCopied](bool success) {
        if (success) {
            // This can also lower the saved version. If the file of a saved 1.7 has vanished and
            // the build holds 1.4, saving 1.4 lets the server's 1.7 count as newer again.
            UpdateAssetVersion(_localVersion);
            Log("{0} copied from build {1}", _name, _localVersion.toString());
        }
        onAssetCopied(success, InstalledPath());
        CheckAssetForUpdates();
    });
}

void ServerAssetController::CheckAssetForUpdates() {
    auto& provider = DownloadableAssetProvider::Instance();
    if (!provider.HasServer()) return;
    if (_isDownloading) {
        Log("Server {0} is downloading ...", _name);
        return;
    }
    Log("Checking server asset {0} ...", _name);
    // The server's folder is named by the text as published ("1.04"); only the comparison reads it as numbers.
    const QString publishedText = provider.PublishedVersion(_configKey, _localVersion.toString()).trimmed();
    // Malformed text becomes 0.0, which is never above the version to beat, so it starts no
    // download.
    const QVersionNumber published = ConvertToVersion(publishedText);
    const QVersionNumber toBeat = VersionToBeat();
    Log("Server {0} version {1}. Saved version: {2}", _name, publishedText, toBeat.toString());
    if (published <= toBeat) return;

    Log("Start downloading {0} from server", _name);
    // Set before the request, so that a completion that runs at once can clear it; the other way
    // round the flag would stay set and block later checks.
    _isDownloading = true;
    provider.DownloadPackFromServer(_name, publishedText, CandidatePrefix, &_lifetime,
                                    [this, published](bool success) { OnDownloadedFromServer(success, published); });
}

void ServerAssetController::OnDownloadedFromServer(bool success, const QVersionNumber& version) {
    Log("Server {0} {1} downloaded successfully: {2}", _name, version.toString(), success);
    const QString candidatePath = Paths::Data(CandidatePrefix + _name);
    // The order matters: the owner's check must pass before the installed file is touched, and a
    // failed step skips those after it.
    const bool isApplied = success && _checkAssetValidity(candidatePath) && CopyDownloadedAsset(candidatePath, version);
    QFile::remove(candidatePath);
    if (isApplied) {
        Log("Server {0} {1} applied", _name, version.toString());
        // The download flag is still set here, so an update check started from inside this
        // callback returns without doing anything.
        _onAssetUpdated(true, InstalledPath());
    } else if (success) {
        Log("Smth goes wrong with server {0}. Use existing one.", _name);
    }
    _isDownloading = false;
}

bool ServerAssetController::CopyDownloadedAsset(const QString& candidatePath, const QVersionNumber& version) {
    Log("Saved Server {0} exists: {1}", _name, version.toString());
    // Compared again with the version saved by now, not with the one seen when the download began.
    // An equal version is refused too.
    if (version <= VersionToBeat()) {
        Log("Saved Server {0} {1} deleted as new one is available", _name, version.toString());
        return false;
    }
    // File first, version second. In the opposite order a failed replacement would leave the new
    // version on record, and the update would not be fetched again.
    if (!Files::Replace(candidatePath, InstalledPath())) return false;
    UpdateAssetVersion(version);
    Log("Saved Server {0} {1} copied", _name, version.toString());
    return true;
}

QVersionNumber ServerAssetController::GetAssetVersion() const {
    return ConvertToVersion(Prefs::Instance().GetString(GetAssetVersionKey(_name)));
}

QString ServerAssetController::GetAssetVersionKey(const QString& fileName) {
    return "APPLICATION_PACK_DATA_FILE_VERSION_" + fileName;
}

QVersionNumber ServerAssetController::ConvertToVersion(const QString& text) const {
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(trimmed, &end);
    // Parsing stops at the first character that does not fit, so "1.4b" is not whole and is
    // refused, as is a trailing dot. A lone "7" fails the segment count below.
    const bool isWhole = end == trimmed.size() && !trimmed.endsWith(u'.');
    if (isWhole && version.segmentCount() >= 2 && version.segmentCount() <= 4) return version;
    Log("Server version {0} has wrong value for {1}.", text, _name);
    return QVersionNumber(0, 0);
}

QVersionNumber ServerAssetController::VersionToBeat() const {
    // The build's version counts even when its copy failed: with 0.0 saved and 1.4 built in, the
    // server must offer more than 1.4.
    return std::max(GetAssetVersion(), _localVersion);
}

void ServerAssetController::UpdateAssetVersion(const QVersionNumber& version) {
    // The text is normalised here: a published "1.04" is saved as "1.4", which reads back as the
    // same version.
    Prefs::Instance().SetString(GetAssetVersionKey(_name), version.toString());
}

QString ServerAssetController::InstalledPath() const {
    return Paths::Data(_name);
}
