/*
 * Feeds remote values to the config readers through a fake host and checks what the game sees. The
 * same text can be read as a number, a string, a list or an object with paths, and each reading
 * has its own rule for falling back to the default. Values are held for a session, so tests of a
 * change emit OnSessionStarted after setting it.
 */
#include "experiments/config_object.h"
#include "experiments/pelmora_config_controller.h"
#include "support/test_bridges.h"

using Config = PelmoraConfigController;

namespace {

struct RemoteConfig : testing::Test, TestBridges {
    // The plain reader passes its key wrapped in a JSON object, the JSON reader passes it bare.
    // Answering both calls lets a test use either.
    void Set(const QString& key, const NativeValue& text) {
        host.results["ConfigGetParam('" + ToJsonText({{"param", key}}) + "')"] = text;
        host.results["ConfigGetJson('" + key + "')"] = text;
    }

    Config config;
};

TEST_F(RemoteConfig, ANumberThatCannotBeReadGivesTheDefaultButATextNeverDoes) {
    // Text, then its reading as int and as float with a default of 7. A fraction is no int, so
    // "0.25" gives 7 there, and 4294967296 is 2^32, too large for an int but exact as a float.
    const std::tuple<NativeValue, int, float> cases[] = {
        {"-12", -12, -12}, {"0.25", 7, 0.25}, {"soon", 7, 7}, {"", 7, 7}, {{}, 7, 7}, {"4294967296", 7, 4294967296},
        {"nan", 7, 7}};
    for (const auto& [text, whole, fraction] : cases) {
        Set("key", text);
        EXPECT_EQ(Config::GetConfigValue("key", 7), whole);
        EXPECT_EQ(Config::GetConfigValue("key", 7.0F), fraction);
    }
    // For a string, the empty answer is itself a value, so the default isn't used.
    EXPECT_EQ(Config::GetConfigValue("unknown", QString("default")), "");
}

TEST_F(RemoteConfig, AValueHoldsUntilTheNextSessionAndDeviceFactsBeyondIt) {
    Set("key", "1");
    host.results["IsTablet"] = true;
    EXPECT_EQ(Config::GetConfigValue("key", 0), 1);
    EXPECT_TRUE(AppEvents::CorvUtils().IsTablet());
    Set("key", "2");
    host.results["IsTablet"] = false;
    EXPECT_EQ(Config::GetConfigValue("key", 0), 1);

    int seenByListeners = 0;
    // The old values must be gone before this signal is raised, or a listener that reads at once
    // would get 1 again.
    config.OnValuesDropped.Connect(&lifetime, [&] { seenByListeners = Config::GetConfigValue("key", 0); });
    events.OnSessionStarted.Emit();
    EXPECT_EQ(seenByListeners, 2);
    EXPECT_TRUE(AppEvents::CorvUtils().IsTablet());
}

TEST_F(RemoteConfig, AJsonValueOfTheWrongShapeGivesTheDefault) {
    Config::Init();
    const ErrorWatch errors;
    const std::pair<NativeValue, std::vector<float>> cases[] = {
        {"[0.5,2]", {0.5, 2}}, {"", {9}}, {"null", {9}}, {"[1,", {9}}, {R"([1,"x"])", {9}}};
    for (const auto& [text, weights] : cases) {
        Set("dc_easy", text);
        EXPECT_EQ(Config::GetCustomConfigValue("dc_easy", std::vector<float>{9}), weights);
    }
    // Four of the five texts give the default but two errors are logged, so not every fallback
    // counts as a parse failure.
    EXPECT_EQ(errors.Count("[Config] Couldn't parse parameter: dc_easy"), 2);
}

TEST_F(RemoteConfig, AConfigObjectIsReadByPathAndWhatIsUnreadableIsMissing) {
    Set("dialog", R"({"first":{"message":"Hi"},"second":"{\"ok\":3}","limit":"4","start":null,"enabled":"yes"})");
    const ConfigObject dialog("dialog");
    const ErrorWatch errors;
    EXPECT_EQ(dialog.GetParam(QString("?"), {"first", "message"}), "Hi");
    // The second member is a string that itself holds JSON. The path steps into it, and the number
    // 3 is returned as text.
    EXPECT_EQ(dialog.GetParam(QString("?"), {"second", "ok"}), "3");
    EXPECT_EQ(dialog.GetParam(-1, {"limit"}), 4);
    for (const QStringList& path : QList<QStringList>{{"first", "ok"}, {"start"}, {"enabled"}, {"limit", "deeper"}}) {
        EXPECT_EQ(dialog.GetParam(-1, path), -1);
    }
    EXPECT_EQ(errors.Count("Couldn't find value "), 4);
    // A missing key, a null, a text that is no number and a step into a plain value are each
    // logged once. The message joins the path with dots and goes on with the JSON.
    EXPECT_EQ(errors.Count("Couldn't find value first.ok. {"), 1);
    EXPECT_EQ(ConfigObject("absent").GetParam(5, {"limit"}), 5);
}

TEST_F(RemoteConfig, TheRateModuleFollowsRemoteValuesFromSessionToSession) {
    Set("rate_us_days_after_rate", "0");
    Set("rate_us_impression", "1,"); // Unreadable, so the default list holds.
    EXPECT_FALSE(Config::RateUs().NeedShowRateUs());

    Set("rate_us_impression", "30,1,1");
    events.OnSessionStarted.Emit();
    EXPECT_TRUE(Config::RateUs().NeedShowRateUs());

    Set("rate_module_logic", "0");
    events.OnSessionStarted.Emit();
    Config::RateUs().RegisterEvent(RateEventType::Success);
    EXPECT_FALSE(Config::RateUs().NeedShowRateUs());
    // Nothing in the earlier sessions or in the recorded success may have written a count.
    EXPECT_FALSE(prefs.HasKey("rate_showing_count"));
}

} // namespace
