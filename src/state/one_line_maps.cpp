#include "state/one_line_maps.h"

#include <algorithm>

#include "base/format.h"
#include "content/cvr_package_parser.h"
#include "engine/io/paths.h"
#include "log/d.h"

namespace {

constexpr int MapCount = 12;

QString MapPath(int mapIndex) {
    return Format("line_{0}", mapIndex);
}

std::optional<QByteArray> PackagedMap(int mapIndex) {
    CVRPackageParser package;
    if (!package.Initialize(Paths::Data(OneLineMaps::PackName))) return std::nullopt;
    try {
        return package.ResourceBytes("PMG/" + MapPath(mapIndex));
    } catch (const PackageError&) {
        return std::nullopt; // the parser has logged it
    }
}

bool CheckOneLineMapsValid(const QString& path) {
    return CVRPackageParser::IsIntact(path);
}

} // namespace

OneLineMaps::OneLineMaps() : _controller(PackName, QVersionNumber(1, 0), "one_line_server_version") {
    for (int index = 0; index < MapCount; ++index) {
        _maps.emplace_back(Paths::Data("one_line_map_data/" + MapPath(index) + ".data"));
    }
}

void OneLineMaps::Prepare(std::function<void()> onComplete, std::function<void()> onFailure) {
    // A repair brings back the sequence that the player was on, so it is not announced as a replacement.
    const auto onRepaired = [=, this](bool, const QString&) { InitMaps(true) ? onComplete() : onFailure(); };
    const auto onChosen = [=, this](bool updated, const QString& path) {
        if (!CVRPackageParser().Initialize(path) || !InitMaps(updated)) {
            _controller.CopyAssetFromBuiltIn(onRepaired);
            return;
        }
        if (updated) OnReplaced.Emit();
        onComplete();
    };
    const auto onUpdated = [this](bool, const QString&) {
        InitMaps(true);
        OnReplaced.Emit();
    };
    _controller.ConfigureAsset(CheckOneLineMapsValid, onChosen, onUpdated);
}

LevelMapItem OneLineMaps::ItemAt(int mapIndex, int position) {
    const int index = Clamped(mapIndex);
    auto item = _maps[index].ItemAt(position);
    if (!item && Extract(index)) item = _maps[index].ItemAt(position);
    if (!item) D::LogError(D::Tag::Gameplay, Format("Level map {0} has no position {1}", MapPath(index), position));
    return item.value_or(LevelMapItem{});
}

int OneLineMaps::Clamped(int mapIndex) {
    return std::clamp(mapIndex, 0, MapCount - 1);
}

bool OneLineMaps::InitMaps(bool isNewPackage) {
    bool allReady = true;
    for (int index = 0; index < MapCount; ++index) {
        const bool keepsItsFile = !isNewPackage && _maps[index].Init();
        allReady = (keepsItsFile || Extract(index)) && allReady;
    }
    return allReady;
}

bool OneLineMaps::Extract(int mapIndex) {
    const auto bytes = PackagedMap(mapIndex);
    return bytes && _maps[mapIndex].Write(*bytes) && _maps[mapIndex].Init();
}
