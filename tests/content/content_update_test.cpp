/*
 * Runs the content loader against a local HTTP server and checks which package ends up in use. The
 * fixture ships a built-in package, and Start builds the loader on the same data folder as before,
 * so calling it again acts as a restart. Setting published and then checking for an update, as
 * Download does, leads to a request for that version. Tests judge the outcome by the greeting from
 * the package, the bytes of the installed file, the recorded version and the files left over. The
 * last test does the same with the whole game.
 */
#include <QDir>

#include "base/format.h"
#include "localization/localized_rich_text.h"
#include "log/d.h"
#include "playtest/playtest.h"
#include "support/http_server.h"
#include "support/log_watch.h"
#include "support/package_builder.h"
#include "support/test_content.h"
#include "support/test_engine.h"

namespace {

const QString VersionKey = "APPLICATION_PACK_DATA_FILE_VERSION_PMData_Multicolor.cvr";
const QString NewerPath = "/1.4/PMData_Multicolor.cvr";

// The greeting goes into both tables, the interface texts and the content texts, so a test can
// tell which package each of them came from. The same greeting must build the same bytes, as tests
// compare installed files with a fresh build.
QByteArray PackageSaying(const QByteArray& greeting) {
    return PackageBuilder()
        .Add(LocalizationManager::LocalizationResource, "key,en\nhello," + greeting)
        .Add(LocalizationManager::LocalizationContent, "key,en\n_cat,Cat of " + greeting)
        .Build();
}

// A square one-colour level and its texture, `side` cells wide, as the n-th of the easy levels.
void AddEasyLevel(PackageBuilder& package, int number, quint16 side, quint16 textureSide) {
    // The width is written twice, as width and height, because these pictures are square.
    const auto head = [](quint16 width, quint8 paletteSize, quint32 dataSize) {
        return LittleEndian(quint32{0}, width, width, paletteSize, dataSize);
    };
    // A 16-bit count would not do: a side of 300 gives 90,000 cells. The level record then holds a
    // 64-byte name, two colours of four bytes, and one index per cell, here all 1. The texture has
    // no palette and takes three bytes per cell.
    const quint32 cells = side * side;
    package.Add(Format("PMG/1/2/1/{0}", number), head(side, 8, cells) + QByteArray("e_cat").leftJustified(64, 0) +
                                                     QByteArray::fromHex("ffffffff 000000ff") + QByteArray(cells, 1));
    package.Add(Format("PMG/1/2/2/{0}", number),
                head(textureSide, 0, 3 * textureSide * textureSide) + QByteArray(3 * textureSide * textureSide, 0));
}

class ContentUpdate : public testing::Test {
protected:
    ContentUpdate() {
        settings.serverAddress = server.Address();
        // Reads published at the time of the call, so a test can publish a version while the
        // loader is running. While it is empty the caller's fallback stands, as if the server had
        // named no version.
        settings.remoteText = [this](const QString& key, const QString& fallback) {
            return key == "pack_server_version" && !published.isEmpty() ? published : fallback;
        };
        // Lets through messages of every type and tag, since the tests count log lines to follow
        // the downloader. The destructor takes the filter out again for later tests.
        D::SetFilter([](D::LogType, D::Tag) { return true; });
    }
    ~ContentUpdate() override { D::SetFilter({}); }

    void Start() {
        // The old loader is gone before its successor opens the same files. The settings are
        // handed over anew, so changes a test made to them take effect here.
        game.reset();
        game.emplace(settings);
        engine.player.Wait(0.1);
    }
    // Starts a new session in which `version` is published, and waits for the download that it causes.
    void Download(const QString& version) {
        const LogWatch log;
        published = version;
        game->loader.CheckContentUpdate();
        ASSERT_TRUE(engine.player.WaitForIo([&] { return log.Count("downloaded successfully") == 1; }));
    }
    static QString Greeting() { return LocalizationManager::GetTranslation("hello"); }
    static QString Installed() { return Paths::Data(PMDataLoader::PackName); }
    // Matches files that begin with Server_, as a download in progress has, and names with
    // anything after .cvr, but not the installed package itself.
    static QStringList Leftovers() { return QDir(Paths::Data()).entryList({"Server_*", "*.cvr?*"}); }

    TestEngine engine;
    HttpServer server;
    QString published;
    DownloadableAssetProvider::Settings settings = TestContent::ShippedWith(PackageSaying("built-in"));
    std::optional<TestContent> game;
};

} // namespace

TEST_F(ContentUpdate, ANewerPackageIsAppliedWhileRunningAndKeptAfterARestart) {
    server.Serve(NewerPath, PackageSaying("newer"));
    Start();
    // Shown before the update and never rebuilt, so its new text proves that a running screen
    // follows the change of package.
    const auto* label =
        engine.Show<LocalizedRichText>("import Pelmora.Localization; LocalizedRichText { key: 'hello' }");
    EXPECT_EQ(label->Text(), "built-in");
    EXPECT_EQ(game->prefs.GetString(VersionKey), "1.3");

    published = "1.4";
    game->loader.CheckContentUpdate(); // the next check finds this download running
    Download("1.4");
    EXPECT_EQ(label->Text(), "newer");
    EXPECT_EQ(LocalizationManager::GetTranslationForContent("h_cat"), "Cat of newer");
    EXPECT_EQ(Leftovers(), QStringList());

    const LogWatch log;
    Start();
    EXPECT_EQ(Greeting(), "newer");
    EXPECT_EQ(game->prefs.GetString(VersionKey), "1.4");
    EXPECT_EQ(log.Count("Start downloading"), 0);
    // One request covers both checks above and the restart: a check during a running download
    // starts no second one, and the recorded 1.4 is no longer older than the published version.
    EXPECT_EQ(server.Requests(), QStringList{NewerPath});
}

TEST_F(ContentUpdate, DamageBehindTheTablesIsMendedAtTheFirstReadThatMeetsIt) {
    Start();
    // Overwrites the last 12 bytes and keeps the length, so the tables at the front still agree
    // with the file. The damage shows when a resource is read, and the built-in copy then replaces
    // the file.
    ASSERT_TRUE(Files::WriteAtomically(Installed(), PackageSaying("built-in").chopped(12) + QByteArray(12, 'x')));
    Start();
    EXPECT_EQ(Greeting(), "built-in");
    EXPECT_EQ(LocalizationManager::GetTranslationForContent("h_cat"), "Cat of built-in");
    EXPECT_EQ(Files::Read(Installed()), PackageSaying("built-in"));
}

TEST_F(ContentUpdate, AFailedDownloadLeavesTheInstalledCopyInUse) {
    const QByteArray newer = PackageSaying("newer");
    // The first fault arranges nothing, so the server has no file at the path. The others replace
    // what is served there, in this order.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"not found", [] {}},
        {"cut connection", [&] { server.ServeCutShort(NewerPath, newer); }},
        {"garbage", [&] { server.Serve(NewerPath, "<html>Please sign in to use this network</html>"); }},
        {"truncated behind its tables", [&] { server.Serve(NewerPath, newer.chopped(3)); }},
        {"too large", [&] { server.Serve(NewerPath, newer + QByteArray(5000, 'x')); }},
        {"no answer", [&] { server.ServeSilence(NewerPath); }},
    };
    // The byte limit lies below the 5000 bytes added for the oversized case, and the time limit
    // ends the wait for a server that stays silent.
    settings.limits = {.seconds = 20, .bytes = 4096};
    Start();
    for (const auto& [fault, arrange] : faults) {
        SCOPED_TRACE(fault);
        arrange();
        Download("1.4");
        EXPECT_EQ(Greeting(), "built-in");
        EXPECT_EQ(Files::Read(Installed()), PackageSaying("built-in"));
        EXPECT_EQ(game->prefs.GetString(VersionKey), "1.3");
        EXPECT_EQ(Leftovers(), QStringList());
    }
    // One request per fault: a failure neither retries by itself nor stops a later check from
    // trying the same version again.
    EXPECT_EQ(server.Requests().size(), std::ssize(faults));

    // The same loader must still accept a good package after this row of failures.
    server.Serve(NewerPath, newer);
    Download("1.4");
    EXPECT_EQ(Greeting(), "newer");
}

TEST_F(ContentUpdate, APackageWhoseLevelListsCountLevelsThatItLacksIsRefused) {
    const auto withLevels = [](const std::vector<std::pair<quint16, quint16>>& levels, quint16 count) {
        PackageBuilder package;
        package.Add(LocalizationManager::LocalizationResource, "key,en\nhello,newer");
        package.AddCategory("PMG/1/2/1", count);
        for (int number = 1; const auto& [side, textureSide] : levels)
            AddEasyLevel(package, number++, side, textureSide);
        return package.Build();
    };
    // The first package counts two levels and holds one. In the second, level 2 exists but its
    // side of 300 is over the limit of 256. In the third, level 1 has 10 cells a side and its
    // texture 9.
    const std::pair<const char*, QByteArray> faults[] = {
        {"Level 2 of list PMG/1/2 in PMData_Multicolor.cvr", withLevels({{10, 10}}, 2)},
        {"Level 2 of list PMG/1/2 in PMData_Multicolor.cvr", withLevels({{10, 10}, {300, 300}}, 2)},
        {"Level 1 of list PMG/1/2 in PMData_Multicolor.cvr", withLevels({{10, 9}, {10, 10}}, 2)},
    };
    Start();
    for (const auto& [complaint, package] : faults) {
        SCOPED_TRACE(complaint);
        server.Serve(NewerPath, package);
        const LogWatch log;
        Download("1.4");
        EXPECT_EQ(log.Count(complaint), 1);
        EXPECT_EQ(Greeting(), "built-in");
        EXPECT_EQ(Files::Read(Installed()), PackageSaying("built-in"));
        EXPECT_EQ(game->prefs.GetString(VersionKey), "1.3");
    }

    // The largest side allowed, so the check refuses neither a full list nor a picture exactly at
    // the limit.
    server.Serve(NewerPath, withLevels({{10, 10}, {256, 256}}, 2));
    Download("1.4");
    EXPECT_EQ(Greeting(), "newer");
    EXPECT_EQ(game->loader.ResourceLevelData("PMG/1/2/1/2")->Width, 256);
}

TEST_F(ContentUpdate, ADownloadCutShortByTheEndOfTheProgramLeavesNothingAtTheNextStart) {
    // Stands for a partial download from an earlier run. It holds a valid newer package, yet the
    // start must delete it and not install it.
    ASSERT_TRUE(
        Files::WriteAtomically(Paths::Data(QString("Server_") + PMDataLoader::PackName), PackageSaying("newer")));
    Start();
    EXPECT_EQ(Leftovers(), QStringList());
    EXPECT_EQ(Greeting(), "built-in");
}

TEST_F(ContentUpdate, OnlyAValidNewerVersionOnASetServerIsRequested) {
    const auto startsDownload = [&](const char* version) {
        const LogWatch log;
        published = version;
        // A start checks for updates by itself, so publishing beforehand is enough. No package is
        // served, so the installed version stays 1.3 for the next round.
        Start();
        return log.Count("Download file from url") == 1;
    };
    // These are not newer than 1.3 or not valid versions: one number alone, an empty or negative
    // part, five parts, a path, or a part too large for its number.
    for (const char* version :
         {"1.3", "1.2.9", "abc", "2", "2.0.", "-2.0", "2.0.0.0.1", "2.0/../../x", "99999999999.0"})
        EXPECT_FALSE(startsDownload(version)) << version;
    // Parts are compared as numbers, so 1.10 is above 1.3. A third part, even 0, makes 1.3.0 newer
    // than 1.3, and outer spaces are dropped.
    for (const char* version : {"1.3.0", "1.10", " 2.0.0.1 "}) EXPECT_TRUE(startsDownload(version)) << version;

    settings.serverAddress.clear();
    EXPECT_FALSE(startsDownload("1.4"));
}

TEST_F(ContentUpdate, TheDownloadAsksForTheVersionAsPublishedAndComparesItByItsNumbers) {
    // The address keeps the leading zero of the published text and loses just the spaces around
    // it.
    server.Serve("/1.04/PMData_Multicolor.cvr", PackageSaying("newer"));
    Start();
    Download(" 1.04 ");
    EXPECT_EQ(Greeting(), "newer");
    EXPECT_EQ(server.Requests(), QStringList{"/1.04/PMData_Multicolor.cvr"});

    // Both read as 1 and 4, the same numbers as the installed 1.04, so nothing is fetched.
    for (const char* same : {"1.4", "01.004"}) {
        const LogWatch log;
        published = same;
        game->loader.CheckContentUpdate();
        EXPECT_EQ(log.Count("Start downloading"), 0) << same;
    }
}

TEST_F(ContentUpdate, AnOldOrDamagedInstalledCopyGivesWayToTheBuiltInOne) {
    // The first copy can be read but is older than the built-in 1.3. The second claims to be newer
    // but cannot be opened, so its version must not save it.
    const std::pair<const char*, QByteArray> installations[] = {{"1.2", PackageSaying("old")}, {"1.9", "damaged"}};
    Start();
    for (const auto& [version, package] : installations) {
        game->prefs.SetString(VersionKey, version);
        ASSERT_TRUE(Files::WriteAtomically(Installed(), package));
        Start();
        EXPECT_EQ(Greeting(), "built-in") << version;
        EXPECT_EQ(game->prefs.GetString(VersionKey), "1.3");
    }
}

TEST_F(ContentUpdate, AMissingBuiltInPackageRecordsNoVersionAndIsReportedOnce) {
    settings.builtInFolder += "/nowhere";
    // Built without Start, which would let time pass before the handler is connected and so could
    // miss the signal.
    game.emplace(settings);
    int failures = 0;
    game->loader.OnOpenFailed.Connect(&game->lifetime, [&] { ++failures; });
    engine.player.Wait(1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(game->loader.Initialized());
    EXPECT_FALSE(game->prefs.HasKey(VersionKey));
}

TEST_F(ContentUpdate, AResourceDamagedOnDiskIsMissingContent) {
    // Cutting the last byte leaves the tables whole, so the resource is listed but fails when
    // read, and the caller gets an empty text. This also replaces the settings made by the
    // fixture, server address included.
    settings = TestContent::ShippedWith(PackageBuilder().Add("text", "checksum follows").Build().chopped(1));
    Start();
    ASSERT_TRUE(game->loader.HasResource("text"));
    EXPECT_EQ(game->loader.ResourceLocalization("text"), "");
}

TEST(ContentServer, TheWholeGameFetchesThePackageThatItsConfigurationNames) {
    HttpServer server;
    server.Serve(NewerPath, PackageSaying("newer"));
    const Profile profile;
    // Written before the game starts, so the first check already sees it. The slash added to the
    // address must not be doubled in the path that the server receives.
    profile.WriteConfig(
        {{"content_server", QString(server.Address() + '/')}, {"remote", {{"pack_server_version", "1.4"}}}});
    Playtest game;
    EXPECT_TRUE(game.WaitForIo([] { return LocalizationManager::GetTranslation("hello") == "newer"; }));
    EXPECT_EQ(server.Requests(), QStringList{NewerPath});
}
