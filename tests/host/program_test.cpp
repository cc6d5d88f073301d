/*
 * Runs the built game and the playtest program as separate processes and judges them by exit code,
 * output and the files they leave. Each of these tests opens with a Profile, so that what the test
 * writes under Paths is what the program finds. Where a signal is sent, the test first waits for
 * the Running line in the log. The last test instead drives a DesktopWindow inside this process.
 */
#include "support/program.h"

#include <csignal>

#include <QDir>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "host/program/desktop_window.h"
#include "support/http_server.h"
#include "support/test_engine.h"

namespace {

constexpr char Running[] = "AdsManagerOnInitialized";

// From here on, the system ends the process if it so much as makes an internet socket.
void ForbidNetwork() {
    // The jump numbers count the instructions to skip, so a rule put in between shifts them. A
    // call other than socket skips 3, to ALLOW; AF_INET skips 2 and AF_INET6 skips 1, both to
    // TRAP; other families fall through to ALLOW.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    const sock_fprog filter{std::size(rules), rules};
    // The kernel takes a filter from an unprivileged process only once no_new_privs is set. This
    // runs in the forked child before exec, so a failure leaves by _exit, without the exit
    // handlers copied from the test.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(99);
}

TEST(Program, AnswersTheCommandLineWithoutADisplayButDoesNotPlay) {
    const Profile profile;
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(name);
    Program game;
    game.setProcessEnvironment(environment);

    for (const auto& [option, answer] : {std::pair{"--help", "--tablet"}, {"--version", "Pelmora 1."}}) {
        game.Start("pelmora", {option});
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.readAllStandardOutput().toStdString(), testing::HasSubstr(answer));
    }
    game.Start("pelmora", {"--tablett"});
    game.ExpectRefusal("tablett");
    game.Start("pelmora");
    game.ExpectRefusal("display");
}

TEST(Program, RefusesADataFolderThatCannotBeWritten) {
    const Profile profile;
    ASSERT_TRUE(Files::WriteAtomically(Paths::Data(), "a file in its place"));
    Program game;
    game.Start("pelmora");
    game.ExpectRefusal("cannot write");
}

TEST(Program, RunsOneCopyAtATimeAndQuitsInGoodOrderOnASignal) {
    const Profile profile;
    // The copy that is killed leaves its lock file behind for the next.
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        Program first;
        first.Start("pelmora", {"--verbose"});
        // Started any sooner, the second copy might win the race and be the one that runs.
        ASSERT_TRUE(first.Logs(Running));
        Program second;
        second.Start("pelmora");
        second.ExpectRefusal("already running");
        kill(static_cast<pid_t>(first.processId()), signal);
        EXPECT_EQ(first.Finish(), signal == SIGKILL ? -1 : 0);
    }
}

TEST(Program, ACrashIsReportedOnceByTheNextRun) {
    const Profile profile;
    // The first run crashes, the second is there to report it, and the third would add another
    // file if the crash were reported again.
    for (const int signal : {SIGABRT, SIGTERM, SIGTERM}) {
        Program game;
        game.Start("pelmora", {"--verbose"});
        ASSERT_TRUE(game.Logs(Running));
        kill(static_cast<pid_t>(game.processId()), signal);
        EXPECT_EQ(game.Finish(), signal == SIGABRT ? -1 : 0);
    }
    const QFileInfoList reports = QDir(Paths::State("crashes")).entryInfoList(QDir::Files);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(Files::Read(reports[0].filePath())->toStdString(),
                testing::ContainsRegex(R"("fatal":true.*Aborted.*pelmora)"));
    EXPECT_TRUE(Files::Read(Paths::Data("install.json"))->contains("last_crash"));
}

TEST(Program, RunsOnTheDefaultsAfterOneMessageAboutAMalformedConfiguration) {
    const Profile profile;
    ASSERT_TRUE(Files::WriteAtomically(Paths::Config("config.json"), "{\n\"ads\": all\n}"));
    Program game;
    game.Start("pelmora", {"--verbose"});
    ASSERT_TRUE(game.Logs(Running));
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(game.readAllStandardError().count("config.json, line 2"), 1);
}

TEST(Program, TouchesTheNetworkOnlyWhenGivenAnAddress) {
    const Profile profile;
    Program game;
    game.setChildProcessModifier(ForbidNetwork);
    game.Start("playtest");
    game.write("wait 30\nfocus off\ndate 2027-01-01T12:00:00\nfocus on\nwait 30\nquit\n");
    EXPECT_EQ(game.Finish(), 0);

    // The same guard does catch a game that has been given one.
    const HttpServer server;
    profile.WriteConfig({{"remote_config_url", server.Address()}});
    game.Start("playtest");
    game.write("wait 30\n");
    // No quit was sent, so the trap has to end this run. Finish gives -1 for a killed process,
    // while exitCode tells which signal it was.
    ASSERT_TRUE(game.waitForFinished(60'000));
    EXPECT_EQ(game.exitCode(), SIGSYS);
}

TEST(DesktopWindow, FitsTheScreenAndPausesWhileMinimised) {
    // Nine tenths of the tighter side decide: 900 of 1000 high, then half as wide; with true, 540
    // of 600 wide, then 720 high at 3:4.
    EXPECT_EQ(DesktopWindow::InitialSize({1920, 1000}, false), QSize(450, 900));
    EXPECT_EQ(DesktopWindow::InitialSize({600, 2000}, true), QSize(540, 720));

    TestEngine engine;
    DesktopWindow::Adopt(engine.window, false);
    engine.window.showMinimized();
    EXPECT_TRUE(engine.player.WaitForIo([&] { return engine.state.IsPaused(); }));
    engine.window.showNormal();
    EXPECT_TRUE(engine.player.WaitForIo([&] { return !engine.state.IsPaused(); }));
}

} // namespace
