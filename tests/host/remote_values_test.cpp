/*
 * Checks which source a configuration value comes from: the player's file first, then the server's
 * last good answer, then the built-in value. Each test serves an answer, launches at its address
 * and waits for the value to change, as the answer arrives only after the launch.
 */
#include "engine/frame/clock.h"
#include "host/test_host.h"
#include "native/config_controller.h"
#include "support/http_server.h"
#include "support/test_bridges.h"

namespace {

struct RemoteValuesTest : TestHost {
    void LaunchAt(const QString& url) { Launch({{"remote_config_url", url}, {"remote", {{"local", 3}}}}); }
    int Value(const QString& key) { return config.GetConfigValue(key, -1); }

    // Optional, so that a test can take the server away; the address is a copy made while it ran
    // and stays usable afterwards.
    std::optional<HttpServer> server{std::in_place};
    const QString address = server->Address() + "/remote.json";
    ConfigControllerAndroid config;
};

TEST_F(RemoteValuesTest, TheServerOverridesBuiltInValuesAndTheFileOverridesBoth) {
    server->Serve("/remote.json", R"({"ss_delay": 5, "local": 2, "text": "1.4", "dialog": {"enabled": 1}})");
    LaunchAt(address);
    EXPECT_EQ(Value("ss_delay"), 2999);
    ASSERT_TRUE(player.WaitForIo([&] { return Value("ss_delay") == 5; }));
    EXPECT_EQ(Value("local"), 3);
    EXPECT_EQ(Value("rate_module_logic"), 1);
    EXPECT_EQ(config.GetConfigValue("text", QString()), "1.4");
    EXPECT_EQ(config.GetJson("dialog"), R"({"enabled":1})");

    // A new session asks again, and what the server has withdrawn is gone.
    server->Serve("/remote.json", R"({"other": 1})");
    AppEvents::CorvUtils().InitSystemUi(true, {});
    player.Focus(false);
    // An hour is past the thirty minutes after which a return begins a new session.
    player.SetDate(Time::Now().AddHours(1));
    player.Focus(true);
    ASSERT_TRUE(player.WaitForIo([&] { return Value("other") == 1; }));
    EXPECT_EQ(Value("ss_delay"), 2999);

    Launch();
    EXPECT_EQ(Value("other"), -1);
}

TEST_F(RemoteValuesTest, TheLastGoodValuesStayWhateverBecomesOfTheServer) {
    server->Serve("/remote.json", R"({"ss_delay": 5})");
    LaunchAt(address);
    ASSERT_TRUE(player.WaitForIo([&] { return Value("ss_delay") == 5; }));

    // The last one destroys the server that the others need, so it stays last. The spaces after
    // the brace in the short answer mean that a cut among them still leaves valid JSON, which
    // parsing alone would accept as 6.
    const std::function<void()> mishaps[] = {
        [&] { server->Serve("/remote.json", "<html>Sign in to this network</html>"); },
        [&] { server->Serve("/remote.json", "[1, 2]"); },
        [&] { server->Serve("/remote.json", R"({"ss_delay": 6, "padding": ")" + QByteArray(2 << 20, 'x') + "\"}"); },
        [&] { server->ServeCutShort("/remote.json", R"({"ss_delay": 6}               )"); },
        [&] { server->ServeSilence("/remote.json"); },
        [&] { server.reset(); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        // Made anew for each mishap, so the count of 1 covers this launch alone.
        const ErrorWatch log;
        LaunchAt(address);
        EXPECT_EQ(Value("ss_delay"), 5) << "before a single frame has run";
        ASSERT_TRUE(player.WaitForIo([&] { return log.Count("Keeping the last remote values") == 1; }, 90));
        EXPECT_EQ(Value("ss_delay"), 5);
    }
}

} // namespace
