/*
 * Checks how logged exceptions reach the crash reporter: the message is split in two, the stack
 * trace is read into frames, and both go out in one LogException call. CrashlyticsInit forwards
 * for as long as it lives. The last test covers the tag filter of the log settings.
 */
#include "engine/frame/timers.h"
#include "native/additional_data.h"
#include "native/crashlytics_init.h"
#include "support/test_bridges.h"

namespace {

TEST(CrashForwarding, MessagesSplitAtTheFirstColon) {
    using Parts = std::pair<QString, QString>;
    // Only the first colon splits, and the spaces around the parts go; without a colon the whole
    // text follows the name Exception.
    EXPECT_EQ(CrashlyticsInit::GetMessageParts("Oops: a: b "), Parts("Oops", "a: b"));
    EXPECT_EQ(CrashlyticsInit::GetMessageParts("no colon"), Parts("Exception", "no colon"));
}

TEST(CrashForwarding, TheFirstLineChoosesHowFramesAreRead) {
    const std::pair<const char*, std::vector<StackFrame>> cases[] = {
        {"A.B.Run (int n) at /src/b.cpp:12\nC.Go ()\n\nD.Stop () at x\\<filename unknown>:3",
         {{"A.B", "Run", "b.cpp", 12}, {"D", "Stop", "D", 3}}},
        {"C.Go ()\nnoise\nA.Run () at /src/a.cpp:12", {{"C", "Go", "C", 0}, {"A", "Run", "A", 0}}},
        {"noise\nC.Go ()", {}},
        {"", {}},
    };
    for (const auto& [trace, frames] : cases) EXPECT_EQ(CrashlyticsInit::ParseStackTraceString(trace), frames) << trace;
}

TEST(CrashForwarding, OnlyExceptionsAreForwardedAndAFailingReporterDoesNoHarm) {
    TestBridges game;
    const ErrorWatch errors;
    const CrashlyticsInit forwarding;
    game.host.failing = {"LogException"};
    EngineLog::Error("only an error");
    Timers::After(&game.lifetime, 0, [] { throw std::runtime_error("boom"); });
    game.player.Wait(1);

    EXPECT_EQ(game.host.TakeCalls(),
              QStringList(R"(CrashForwarding.LogException('std.runtime_error : boom. FrameLoop.Step ()', )"
                          R"('[{"class":"FrameLoop","method":"Step","file":"FrameLoop","line":0}]'))"));
    // The refused call is logged once and is not itself forwarded, or the list above would hold a
    // second call.
    EXPECT_EQ(errors.Count("Log handling error."), 1);
}

TEST(LoggerSettings, ATagIsEnabledWhenAllItsBitsAre) {
    const AdditionalData settings{.CurrentTags = static_cast<int>(D::Tag::Config) | static_cast<int>(D::Tag::Native)};
    EXPECT_TRUE(settings.TagEnabled(D::Tag::Native));
    EXPECT_FALSE(settings.TagEnabled(D::Tag{static_cast<int>(D::Tag::Native) | static_cast<int>(D::Tag::Visual)}));
    EXPECT_FALSE(settings.DoLog(D::LogType::Error, D::Tag::Native));
}

} // namespace
