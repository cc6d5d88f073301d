/*
 * Plays the game through Monkey and checks the reports it returns: that runs on each device end
 * without a fault, that the seed alone decides a run, and that an exception logged beforehand
 * stops the run before its first event. The fixture exists only to pass the device name.
 */
#include "monkey/monkey.h"

#include "support/log_watch.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer makes the game much slower, so that build plays fewer events.
constexpr int Events = 60;
#else
constexpr int Events = 400;
#endif

class MonkeyOn : public testing::TestWithParam<QString> {};

// A short run on each device; `./dev monkey` makes the long ones.
TEST_P(MonkeyOn, PlaysWithoutAFault) {
    const Monkey::Report report = Monkey({.seed = 2, .events = Events, .device = GetParam()}).Run();
    EXPECT_EQ(report.fault, "") << qPrintable(report.lastActions.join(u'\n'));
    EXPECT_EQ(report.events, Events);
    // It gets beyond the first screens.
    EXPECT_GE(report.screens.size(), 4) << qPrintable(report.screens.join(", "));
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOn, testing::Values("phone", "portrait", "landscape"),
                         [](const auto& device) { return device.param.toStdString(); });

TEST(Monkey, TheSameSeedMakesTheSameRun) {
    const auto run = [](uint32_t seed) { return Monkey({.seed = seed, .events = Events / 4}).Run(); };
    const Monkey::Report first = run(5);
    EXPECT_EQ(first.fault, "");
    EXPECT_EQ(run(5).fingerprint, first.fingerprint);
    // Without this, a fingerprint that never changed would pass the check above.
    EXPECT_NE(run(6).fingerprint, first.fingerprint);
}

TEST(Monkey, AnExceptionThatEscapesIsAFaultThatEndsTheRun) {
    const LogWatch expected;
    // Made before the exception is logged, so that the fault falls within its lifetime; Run then
    // reports it and plays nothing.
    Monkey monkey({.events = 50});
    try {
        throw std::runtime_error("planted");
    } catch (...) {
        // Must be called inside the handler, as the exception is current only there.
        EngineLog::CurrentException("Test.Plant");
    }
    const Monkey::Report report = monkey.Run();
    EXPECT_THAT(report.fault.toStdString(), testing::HasSubstr("planted"));
    EXPECT_EQ(report.events, 0);
}

} // namespace
