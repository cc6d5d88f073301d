#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "base/format.h"
#include "engine/io/files.h"
#include "playtest/player.h"
#include "support/package_builder.h"
#include "support/profile.h"

// A level map's bytes.
inline QByteArray MapFile(const std::vector<LevelMapItem>& entries, const std::vector<qint32>& basics = {}) {
    QByteArray bytes = LittleEndian(qint32(basics.size()));
    for (const auto& entry : entries) bytes += LittleEndian(quint8(entry.difficulty), qint32(entry.levelIndex));
    bytes += LittleEndian(qint32{0});
    for (const qint32 position : basics) bytes += LittleEndian(position);
    return bytes;
}

// The game state on small packages of its own, with no screens and no start-up sequence.
class StateTest : public testing::Test {
protected:
    static constexpr int LevelCount = 10;
    static constexpr int MulticolorBasics = 3;

    StateTest() {
        InstallLevels(LevelCount);
        InstallMaps();
        Restart();
    }

    static GameData& Game() { return GameData::Instance(); }
    static DifficultyData& Entry(Difficulty difficulty) { return Game().DifficultyInfo(difficulty); }
    static QByteArray DataFile(const QString& name) { return Files::Read(Paths::Data(name)).value_or("missing"); }
    static void WriteDataFile(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(Files::WriteAtomically(Paths::Data(name), bytes));
    }

    // Levels are named after their difficulty and number: "e4" is level 4 of easy. Multicolour ones are "e_4" while
    // they are basic and "h_4" after that.
    static void InstallLevels(int count, int multicolorBasics = MulticolorBasics) {
        PackageBuilder package;
        const QStringList prefixes{"", "b", "e", "m", "h", "h_", "ex"};
        for (int code = 1; code < prefixes.size(); ++code) {
            package.AddCategory(Format("PMG/1/{0}/1", code), count);
            for (int level = 0; level < count; ++level) {
                const bool isBasic = code == 5 && level < multicolorBasics;
                const quint16 width = isBasic ? 5 : 10;
                const auto head = [&](quint8 paletteSize, quint32 dataSize) {
                    return LittleEndian(quint32{0}, width, quint16{1}, paletteSize, dataSize);
                };
                const QByteArray name = Format("{0}{1}", isBasic ? "e_" : prefixes[code], level).toUtf8();
                package.Add(Format("PMG/1/{0}/1/{1}", code, level + 1),
                            head(4, width) + name.leftJustified(64, 0) + QByteArray(4 + width, 0));
                package.Add(Format("PMG/1/{0}/2/{1}", code, level + 1),
                            head(0, 3 * width) + QByteArray(3 * width, level));
            }
        }
        WriteDataFile(PMDataLoader::PackName, package.Build());
    }

    // Map N is: basic 0, easy N, easy 0, basic 1, hard 2, with the two basic positions left out of later laps.
    static void InstallMaps() {
        using enum Difficulty;
        PackageBuilder package;
        for (int map = 0; map < 12; ++map) {
            package.Add(Format("PMG/line_{0}", map),
                        MapFile({{basic, 0}, {easy, map % LevelCount}, {easy, 0}, {basic, 1}, {hard, 2}}, {0, 3}));
        }
        WriteDataFile(OneLineMaps::PackName, package.Build());
    }

    void Restart(DateTime now = DateTime(2026, 12, 26, 12)) {
        _app.reset();
        _app.emplace(AppOptions{.engine = {.now = now}});
        for (const auto package : {PMDataLoader::PackName, OneLineMaps::PackName}) {
            Prefs::Instance().SetString(ServerAssetController::GetAssetVersionKey(package), "9.9");
        }
        PMDataLoader::Instance().Initialize([] {});
        Game().PrepareOneLine([] {}, [] { ADD_FAILURE() << "no level maps"; });
    }

    // What the game does at a win.
    static void Win() {
        Game().DifficultyInfo().TryAppendProgress();
        Game().SetProgress(Game().Progress() + 1);
    }

    Profile profile;

private:
    std::optional<App> _app;
};
