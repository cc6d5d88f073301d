/*
 * Exercises the device, session, analytics and crash report services on a host launched inside the
 * test. The player moves the date and the focus and lets frames run, so days and half hours pass
 * without waiting. Results are read back through the services and from the files under Paths,
 * which outlast a relaunch and so show what the next start makes of them.
 */
#include <QDir>

#include "engine/frame/routine.h"
#include "engine/frame/timers.h"
#include "engine/io/files.h"
#include "host/test_host.h"
#include "native/corvane_analytics.h"
#include "native/corvane_utils.h"
#include "native/crashlytics_init.h"
#include "support/log_watch.h"

using testing::ElementsAre;

namespace {

using HostServices = TestHost;

TEST_F(HostServices, DescribeTheDeviceAndAnswerForTheAbsentOnes) {
    Launch({{"ab_groups", {{"ab_hearts_mode", "ab_hearts_mode1_on"}}}});
    CorvUtilsAndroid& utils = AppEvents::CorvUtils();
    EXPECT_TRUE(utils.AbTestsLoaded());
    EXPECT_EQ(utils.GetAbGroup("ab_hearts_mode"), "ab_hearts_mode1_on");
    EXPECT_EQ(utils.GetAbGroup("ab_sequence"), "");
    EXPECT_EQ(CorvaneUtils::GetSafeArea(), QRectF(0, 0, 540, 1080));
    EXPECT_FALSE(utils.IsTablet());
    EXPECT_FALSE(utils.ShowRateDialog(0, {}));
    EXPECT_GE(utils.GetStoragePermissionState(), 2);
    bool answered = false;
    utils.OpenStoragePermissionDialog([&] { answered = true; });
    EXPECT_TRUE(player.WaitUntil([&] { return answered; }));

    // Whole days are counted: 7.5 gives 7, and the half day keeps the result clear of the
    // boundary.
    player.SetDate(Time::Now().AddDays(7.5));
    Launch();
    EXPECT_EQ(utils.GetDaysFromInstall(), 7);
}

TEST_F(HostServices, AnInstallRecordThatCannotBeReadIsLeftAsItWas) {
    Launch();
    const auto record = Files::Read(Paths::Data("install.json"));
    ASSERT_TRUE(record);
    player.SetDate(Time::Now().AddDays(7.5));
    // Each file operation of a start failing in turn.
    const auto start = [&](int failing) {
        // The old host goes before the failure is set, so that its own file work is neither
        // counted nor made to fail. The closing FailOperation(0) turns failing off again and
        // returns the number of operations, so the check in the loop below reads the record
        // undisturbed.
        host.reset();
        Files::FailOperation(failing);
        host.emplace(false);
        return Files::FailOperation(0);
    };
    // A start without a failure tells how many operations there are to fail. As the date has moved
    // on, a record written afresh by any of those starts would differ from the first one.
    const int operations = start(0);
    for (int n = 1; n <= operations; ++n) {
        start(n);
        EXPECT_EQ(Files::Read(Paths::Data("install.json")), record) << "operation " << n;
    }
    start(0);
    EXPECT_EQ(AppEvents::CorvUtils().GetDaysFromInstall(), 7);
}

TEST_F(HostServices, ASessionStartsAtLaunchAndAfterThirtyMinutesAway) {
    Launch();
    std::vector<CorvSessionState> states;
    // Connected before InitSystemUi, so that the first started is caught too.
    AppEvents::CorvUtils().SessionStateChanged.Connect(&lifetime, [&](auto reported) { states.push_back(reported); });
    AppEvents::CorvUtils().InitSystemUi(true, {});
    // Each absence is measured by itself: 29 and 29 minutes do not add up to a new session, and
    // both are merged. Exactly 30 is enough for stopped and started.
    for (const int minutes : {29, 29, 30}) {
        player.Focus(false);
        player.SetDate(Time::Now().AddMinutes(minutes));
        player.Focus(true);
    }
    player.Wait(0.1);
    using enum CorvSessionState;
    EXPECT_THAT(states, ElementsAre(started, may_stop, merged, may_stop, merged, may_stop, stopped, started));
}

TEST_F(HostServices, EventsAreWrittenAtOnceAndTheLogIsBounded) {
    Launch();
    const auto send = [](const EventParameters& parameters) {
        CorvaneAnalytics::SendEvent(CorvaneAnalyticsSystems::All, "e", parameters);
    };
    send({{"a", "line\nbreak"}});
    send({});
    EXPECT_EQ(Files::Read(Paths::State("analytics.jsonl")), R"({"event":"e","params":{"a":"line\nbreak"}})"
                                                            "\n"
                                                            R"({"event":"e","params":{}})"
                                                            "\n");

    // Twelve paddings of a quarter of MaxBytes come to about three times the limit, more than the
    // two files may hold together, so the oldest events have to go while the newest is kept.
    for (int n = 1; n <= 12; ++n)
        send({{"n", QString::number(n)}, {"padding", QString(AnalyticsLog::MaxBytes / 4, 'x')}});
    EXPECT_EQ(Events("e").back()["n"], "12");
    const QFileInfoList files = QDir(Paths::State()).entryInfoList({"analytics*"});
    EXPECT_EQ(files.size(), 2);
    for (const QFileInfo& file : files) EXPECT_LE(file.size(), AnalyticsLog::MaxBytes);
}

Routine FailLater() {
    // Waiting a frame first makes the exception come out when the routine is resumed, not inside
    // the call to StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("in a routine");
}

TEST_F(HostServices, AnEscapedExceptionLeavesAReportThatIsNoCrashAndTheFramesGoOn) {
    Launch();
    const LogWatch log;
    const CrashlyticsInit forwarding;
    const auto reports = [] {
        QStringList texts;
        for (const QFileInfo& file : QDir(Paths::State("crashes")).entryInfoList(QDir::Files, QDir::Name)) {
            texts.append(Files::Read(file.filePath()).value());
        }
        return texts;
    };
    EXPECT_EQ(AppEvents::CorvUtils().GetLastCrashTime(), -1);

    StartRoutine(&lifetime, FailLater());
    port.SendMessage("GameLoader", "CLSessionStateChanged", "in an answer");
    player.Wait(0.1);
    int frames = 0;
    // The count goes up before the throw, so the 60 frames of one second include the five that
    // fail. Those five share one text and leave a single report.
    Timers::EveryFrame(&lifetime, [&] {
        if (++frames <= 5) throw std::runtime_error("in a frame");
    });
    player.Wait(1);
    EXPECT_EQ(frames, 60);
    for (const char* place : {"in a routine", "in an answer", "in a frame"})
        EXPECT_EQ(reports().filter(place).size(), 1) << place;
    EXPECT_EQ(reports().filter(R"("fatal":false)").size(), 3);

    // Each text is different, so none passes for a repeat. With the three from before, 33 reports
    // compete for MostReports places, and the last by name has to be the newest.
    for (int n = 1; n <= 30; ++n)
        EngineLog::Guarded("Test.Fail", [n] { throw std::runtime_error("number " + std::to_string(n)); });
    EXPECT_EQ(reports().size(), CrashReports::MostReports);
    EXPECT_TRUE(reports().last().contains("number 30"));

    // The game went on, so the rate question is not held back as after a crash.
    player.SetDate(Time::Now().AddSeconds(100));
    Launch();
    EXPECT_EQ(AppEvents::CorvUtils().GetLastCrashTime(), -1);
}

} // namespace
