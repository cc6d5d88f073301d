#pragma once

#include <functional>
#include <optional>

#include <QImage>

#include "base/signal.h"
#include "base/singleton.h"
#include "content/cvr_package_parser.h"
#include "content/picture_records.h"
#include "content/server_asset_controller.h"

// Opens the main package at start-up, swaps it for a newer one from the server while the game runs, and serves its
// levels, pictures and texts by name. A damaged copy gives way to the built-in one; whatever is unknown, or damaged
// there too, is answered as missing content.
class PMDataLoader : public Singleton<PMDataLoader> {
public:
    using PMLevelData = ::PMLevelData;

    static constexpr const char* PackName = "PMData_Multicolor.cvr";

    PMDataLoader();

    // `onComplete` runs once the package is open. When not even a fresh copy of the built-in package opens,
    // OnOpenFailed is raised in its place.
    void Initialize(std::function<void()> onComplete);
    bool Initialized() const { return _initialized; }
    void CheckContentUpdate();
    void CloseFile() { _parser.Clear(); }
    // True when every resource can be read and every level that a difficulty's list counts is there.
    static bool CheckPackValid(const QString& path);

    std::uint32_t CategoryCount(ResourceKey category) const { return _parser.CategoryCount(category); }
    bool HasResource(ResourceKey resource) const { return _parser.ContainsHash(resource); }
    // Missing content is an empty text, a null image and nothing, in this order.
    QString ResourceLocalization(ResourceKey resource) const;
    QImage ResourceTexture(ResourceKey resource) const;
    std::optional<PMLevelData> ResourceLevelData(ResourceKey resource) const;

    // Another package is in use from now on; what was read from the old one should be read again.
    Signal<> OnPackageUpdated;
    Signal<> OnOpenFailed;

private:
    void InitParser(const QString& path, const std::function<void()>& onComplete);
    bool SwitchTo(const QString& path);
    bool FallBackOnBuiltIn();
    void ApplyUpdate(const QString& path);
    QByteArray BytesOrEmpty(ResourceKey resource) const;

    CVRPackageParser _parser;
    ServerAssetController _controller;
    bool _packFallbackUsed = false;
    bool _initialized = false;
};
