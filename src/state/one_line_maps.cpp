#include "state/one_line_maps.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "content/cvr_package_parser.h"
#include "engine/io/paths.h"
#include "log/d.h"
#include "log/engine_log.h"
#include "state/difficulty_data.h"

namespace {

constexpr int MapCount = 12;

QString MapPath(int mapIndex) {
    return Format("line_{0}", mapIndex);
}

std::optional<QByteArray> PackagedMap(const QString& packagePath, int mapIndex) {
    CVRPackageParser package;
    if (!package.Initialize(packagePath)) return std::nullopt;
    try {
        return package.ResourceBytes("PMG/" + MapPath(mapIndex));
    } catch (const PackageError&) {
        return std::nullopt; // the parser has logged it
    }
}

} // namespace

OneLineMaps::OneLineMaps(DifficultyEntry difficultyEntry)
    : _difficultyEntry(std::move(difficultyEntry)),
      _controller(PackName, QVersionNumber(1, 0), "one_line_server_version") {
    for (int index = 0; index < MapCount; ++index) {
        _maps.emplace_back(Paths::Data("one_line_map_data/" + MapPath(index) + ".data"));
    }
}

void OneLineMaps::Prepare(std::function<void()> onComplete, std::function<void()> onFailure) {
    // A repair brings back the sequence that the player was on, so it is not announced as a replacement.
    const auto onRepaired = [=, this](bool, const QString&) { InitMaps(true) ? onComplete() : onFailure(); };
    // An installed copy is checked again, for it may have been taken in before the check was made.
    const auto onChosen = [=, this](bool updated, const QString& path) {
        if (!CVRPackageParser().Initialize(path) || !LeadsToContent(path) || !InitMaps(updated)) {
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
    const auto checkValidity = [this](const QString& path) {
        return CVRPackageParser::IsIntact(path) && LeadsToContent(path);
    };
    _controller.ConfigureAsset(checkValidity, onChosen, onUpdated);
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

// The level numbers of a map become the sizes of the passed-level files, so a map that names a level which the
// main package does not hold is refused with its whole package.
bool OneLineMaps::LeadsToContent(const QString& packagePath) const {
    std::map<Difficulty, int> levelCounts; // each asked once, for maps are thousands of entries
    for (int index = 0; index < MapCount; ++index) {
        const auto bytes = PackagedMap(packagePath, index);
        const auto entries = bytes ? LevelMap::ReadEntries(*bytes) : std::nullopt;
        if (!entries) {
            EngineLog::Error(Format("Level map {0} is missing or damaged in {1}", MapPath(index), PackName));
            return false;
        }
        for (const LevelMapItem& item : *entries) {
            const auto [counted, isNew] = levelCounts.try_emplace(item.difficulty);
            if (isNew) counted->second = _difficultyEntry(item.difficulty).LevelsCount();
            if (item.levelIndex < counted->second) continue;
            EngineLog::Error(Format("Level map {0} of {1} names level {2} of {3}, which has {4}", MapPath(index),
                                    PackName, item.levelIndex, _difficultyEntry(item.difficulty).Name(),
                                    counted->second));
            return false;
        }
    }
    return true;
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
    const auto bytes = PackagedMap(Paths::Data(PackName), mapIndex);
    return bytes && _maps[mapIndex].Write(*bytes) && _maps[mapIndex].Init();
}
