#include "content/pm_data_loader.h"

#include <QStringDecoder>

#include "log/d.h"
#include "log/engine_log.h"

PMDataLoader::PMDataLoader() : _controller(PackName, QVersionNumber(1, 3), "pack_server_version") {}

void PMDataLoader::Initialize(std::function<void()> onComplete) {
    if (_initialized) return;
    _controller.ConfigureAsset(
        CheckPackValid, [this, onComplete](bool, const QString& path) { InitParser(path, onComplete); },
        [this](bool, const QString& path) { ApplyUpdate(path); });
}

void PMDataLoader::InitParser(const QString& path, const std::function<void()>& onComplete) {
    if (_parser.Initialize(path)) {
        _initialized = true;
        onComplete();
        return;
    }
    EngineLog::Warning("Failed to load resource package. Try load default");
    if (std::exchange(_packFallbackUsed, true)) {
        OnOpenFailed.Emit();
        return;
    }
    _controller.CopyAssetFromBuiltIn([this, onComplete](bool, const QString& copy) { InitParser(copy, onComplete); });
}

void PMDataLoader::ApplyUpdate(const QString& path) {
    // Should the new file not open after all, the old one, which is still open, serves for the rest of the run.
    CVRPackageParser updated;
    if (!updated.Initialize(path)) return;
    _parser = std::move(updated);
    D::Log("[PMDataLoader] Server pack applied successfully");
    OnPackageUpdated.Emit();
}

void PMDataLoader::CheckContentUpdate() {
    if (_initialized) _controller.CheckAssetForUpdates();
}

QString PMDataLoader::ResourceLocalization(ResourceKey resource) const {
    using Flag = QStringDecoder::Flag;
    return QStringDecoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom)(BytesOrEmpty(resource));
}

QImage PMDataLoader::ResourceTexture(ResourceKey resource) const {
    return DecodeTextureRecord(BytesOrEmpty(resource));
}

std::optional<PMLevelData> PMDataLoader::ResourceLevelData(ResourceKey resource) const {
    return DecodeLevelRecord(BytesOrEmpty(resource));
}

QByteArray PMDataLoader::BytesOrEmpty(ResourceKey resource) const {
    try {
        return _parser.ResourceBytes(resource).value_or(QByteArray());
    } catch (const PackageError&) {
        return {}; // the parser has logged it
    }
}
