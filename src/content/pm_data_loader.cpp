/*
 * Serves texts, pictures and levels from one open package and swaps that package when an update
 * arrives or damage shows. Initialize hands the controller a validity check and two callbacks:
 * InitParser opens the first package, and ApplyUpdate replaces it later. The resource methods all
 * read through BytesOrEmpty, which can switch to the built-in package in the middle of a read.
 * Startup and reading share _packFallbackUsed, so whichever falls back first uses up the single
 * attempt.
 */
#include "content/pm_data_loader.h"

#include <QStringDecoder>

#include "base/format.h"
#include "content/downloadable_asset_provider.h"
#include "log/d.h"
#include "log/engine_log.h"

namespace {

// The difficulties' level lists are the categories "PMG/1/{code}/1", one for each content code.
constexpr int LevelListCodes[] = {1, 2, 3, 4, 5, 6};
constexpr int LevelRecord = 1;
constexpr int TextureRecord = 2;

// A list counts its levels, and the game takes that count for granted: each is a level record and a texture of the
// same size.
bool HoldsTheLevelsOfItsLists(const QString& path) {
    CVRPackageParser package;
    if (!package.Initialize(path)) return false;
    for (const int code : LevelListCodes) {
        const std::uint32_t count = package.CategoryCount(Format("PMG/1/{0}/{1}", code, LevelRecord));
        for (std::uint32_t number = 1; number <= count; ++number) {
            const auto read = [&](int type) {
                // A missing resource becomes an empty record, which the decoders refuse like a
                // damaged one.
                return package.ResourceBytes(Format("PMG/1/{0}/{1}/{2}", code, type, number)).value_or("");
            };
            const std::optional<PMLevelData> level = DecodeLevelRecord(read(LevelRecord));
            if (level && DecodeTextureRecord(read(TextureRecord)).size() == QSize(level->Width, level->Height))
                continue;
            EngineLog::Error(Format("Level {0} of list PMG/1/{1} in {2} is missing or damaged", number, code,
                                    PMDataLoader::PackName));
            return false;
        }
    }
    return true;
}

} // namespace

bool PMDataLoader::CheckPackValid(const QString& path) {
    // The order matters: the second check does not catch PackageError, so the first must already
    // have found every resource readable.
    return CVRPackageParser::IsIntact(path) && HoldsTheLevelsOfItsLists(path);
}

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
    // The flag is set before the copy is requested. If the copy does not open either, the second
    // pass ends here with the signal instead of asking for copies forever.
    if (std::exchange(_packFallbackUsed, true)) {
        OnOpenFailed.Emit();
        return;
    }
    // Whether the copy succeeded is not looked at, as opening the file decides that.
    _controller.CopyAssetFromBuiltIn([this, onComplete](bool, const QString& copy) { InitParser(copy, onComplete); });
}

// Should the other file not open, the one in use goes on serving.
bool PMDataLoader::SwitchTo(const QString& path) {
    // The new package is opened in a parser of its own, since a failed Initialize would empty the
    // one in use.
    CVRPackageParser other;
    if (!other.Initialize(path)) return false;
    _parser = std::move(other);
    return true;
}

void PMDataLoader::ApplyUpdate(const QString& path) {
    if (!SwitchTo(path)) return;
    D::Log("[PMDataLoader] Server pack applied successfully");
    OnPackageUpdated.Emit();
}

void PMDataLoader::CheckContentUpdate() {
    // Before a first package is open, the request is dropped, not kept for later.
    if (_initialized) _controller.CheckAssetForUpdates();
}

QString PMDataLoader::ResourceLocalization(ResourceKey resource) const {
    using Flag = QStringDecoder::Flag;
    // With this flag a leading byte order mark stays in the text as U+FEFF instead of being
    // skipped.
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
        // This method is const, so it reaches the switching one through Instance(). The repeated
        // read cannot recurse further: a second failure finds the flag set and gives empty bytes.
        // An unknown name gives empty bytes too, but causes no fallback.
        return Instance().FallBackOnBuiltIn() ? BytesOrEmpty(resource) : QByteArray();
    }
}

// Opening a package checks only its tables, so damage further in shows when a resource is read.
bool PMDataLoader::FallBackOnBuiltIn() {
    if (std::exchange(_packFallbackUsed, true)) return false;
    EngineLog::Warning(Format("The installed {0} is damaged and is replaced by the built-in one", PackName));
    // The built-in file is opened where it lies, so the interrupted read can be repeated at once
    // without waiting for the copy.
    if (!SwitchTo(DownloadableAssetProvider::Instance().BuiltInPath(PackName))) return false;
    // The signal follows whether or not the copy succeeded, because the parser already reads the
    // built-in package.
    _controller.CopyAssetFromBuiltIn([this](bool, const QString&) { OnPackageUpdated.Emit(); });
    return true;
}
