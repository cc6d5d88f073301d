#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "store/prefs_data.h"
#include "store/tracking_data.h"
#include "support/failing_database_disk.h"
#include "support/log_watch.h"
#include "support/test_engine.h"

namespace {

struct Store : testing::Test, TestEngine {
    QString path = Paths::Data("settings.db");
    auto OnDisk() const { return SettingsDatabase(path).Load(); }
};

TEST_F(Store, KeepsEachValueWithItsKind) {
    {
        Prefs prefs(path);
        prefs.SetInt("count", -3);
        prefs.SetFloat("share", 2.0);
        prefs.SetString("it's", "12");
        prefs.SetString("gone", "soon");
        prefs.Save();
        prefs.DeleteKey("gone");
    }
    const Prefs prefs(path);
    EXPECT_EQ(prefs.GetInt("count"), -3);
    EXPECT_EQ(prefs.GetFloat("share"), 2.0);
    EXPECT_EQ(prefs.GetString("it's"), "12");
    EXPECT_EQ(prefs.GetInt("it's", 7), 7);
    EXPECT_FALSE(prefs.HasKey("gone"));
}

// A long value spans many pages of the file; a rewrite of the same length touches only the pages that differ.
TEST_F(Store, ALongValueRewrittenReadsBackExactly) {
    const QString longText = QString(300'000, u'a') + u'\u00e9' + QString(1000, u'z');
    QString oneLetterChanged = longText;
    oneLetterChanged[150'000] = u'b';
    const std::vector<SettingValue> rewrites = {
        longText,        oneLetterChanged, longText.left(200'000), longText + QString("tail"), SettingValue{int64_t{5}},
        oneLetterChanged};
    Prefs prefs(path);
    prefs.SetString("other", "kept");
    for (const SettingValue& value : rewrites) {
        if (const auto* text = std::get_if<QString>(&value))
            prefs.SetString("long", *text);
        else
            prefs.SetInt("long", static_cast<int>(std::get<int64_t>(value)));
        ASSERT_TRUE(prefs.Save());
        const auto stored = OnDisk();
        EXPECT_EQ(stored.at("long"), value);
        EXPECT_EQ(stored.at("other"), SettingValue{QString("kept")});
        EXPECT_EQ(stored.size(), 2u);
    }
}

TEST_F(Store, AKillLosesNoFlushAndTearsNone) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> flushed{};
        ASSERT_EQ(pipe(flushed.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Prefs prefs(path);
            for (int count = prefs.GetInt("a") + 1;; ++count) {
                prefs.SetInt("a", count);
                prefs.SetInt("b", count);
                if (!prefs.Save() || write(flushed[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        close(flushed[1]);
        int last = 0;
        ASSERT_GT(read(flushed[0], &last, sizeof last), 0);
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(flushed[0], &last, sizeof last) > 0) continue;
        close(flushed[0]);

        const Prefs prefs(path);
        EXPECT_GE(prefs.GetInt("a"), last);
        EXPECT_EQ(prefs.GetInt("a"), prefs.GetInt("b"));
    }
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheStoreWorks) {
    const QByteArray garbage(5000, 'g');
    ASSERT_TRUE(Files::WriteAtomically(path, garbage));
    Prefs(path).SetInt("count", 1);
    EXPECT_EQ(Files::Read(path + ".damaged"), garbage);
    EXPECT_EQ(Prefs(path).GetInt("count"), 1);
}

TEST_F(Store, AReadThatFailsOnceAtTheStartCostsNoValueAndLeavesTheStoreWritable) {
    {
        Prefs prefs(path);
        for (int key = 0; key < 40; ++key) prefs.SetString(QString::number(key), QString(key * 20, u'v'));
    }
    const FailingDatabaseDisk disk;
    Files::FailOperation(0);
    { const Prefs prefs(path); }
    const int operations = Files::FailOperation(0);
    ASSERT_GT(operations, 3);
    for (int failing = 1; failing <= operations; ++failing) {
        SCOPED_TRACE(failing);
        Files::FailOperation(failing);
        const LogWatch log;
        Prefs prefs(path);
        Files::FailOperation(0);
        for (int key = 0; key < 40; ++key) EXPECT_EQ(prefs.GetString(QString::number(key)).size(), key * 20);
        prefs.SetInt("written", failing);
        EXPECT_TRUE(prefs.Save());
        EXPECT_FALSE(QFile::exists(path + ".damaged"));
    }
}

TEST_F(Store, AFlushThatFailsIsReportedAndGoesWithTheNext) {
    const LogWatch log;
    Prefs prefs(path);
    prefs.SetString("large", QString(100'000, u'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{50'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_FALSE(prefs.Save());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(log.Count("could not be saved"), 1);

    prefs.SetInt("next", 1);
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(OnDisk().size(), 2);
}

TEST_F(Store, TrackedWritesShareOneSaveASecondAfterTheFirst) {
    const Prefs prefs(path);
    TrackingData first, second;
    first.SetValue("a", 1);
    player.Wait(0.9);
    second.SetText("b", "text");
    EXPECT_TRUE(OnDisk().empty());
    player.Wait(0.1);
    EXPECT_EQ(OnDisk().size(), 2);
    EXPECT_TRUE(OnDisk().contains("__td_param_a"));
}

TEST_F(Store, TrackedValuesRememberTheirFirstDefaultAndCanBeFrozen) {
    const Prefs prefs(path);
    TrackingData data;
    EXPECT_EQ(data.GetValue("key", 5), 5);
    EXPECT_EQ(data.GetValue("key"), 5);
    EXPECT_TRUE(data.HasKey("key", false));
    data.SetWritesDisabled(true);
    data.SetValue("key", 6);
    EXPECT_FALSE(data.HasKey("key", true));
    data.RemoveKey("key");
    EXPECT_TRUE(data.GetKeys({}, false).isEmpty());
}

TEST_F(Store, UnreadableJsonIsKeptAsideAndGivesTheDefault) {
    Prefs prefs(path);
    for (const char* stored : {"[1,", R"({"wrong":"kind"})"}) {
        prefs.SetString("_data_list", stored);
        Utils::PrefsData<std::vector<int>> list("list", [] { return std::vector{4}; });
        EXPECT_EQ(list.Data(), std::vector{4});
        EXPECT_EQ(prefs.GetString("_data_list"), "[4]");
        EXPECT_EQ(prefs.GetString("_data_list_damaged"), stored);
    }
}

} // namespace
