/*
 * Checks what the host takes from its surroundings: the config file, and the locale variables of
 * the environment. A config file with any fault is dropped as a whole with one message that names
 * the line, and the locale is computed from an environment passed in, so the machine's own
 * settings don't matter.
 */
#include "host/host_config.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "host/services/host_locale.h"
#include "support/log_watch.h"
#include "support/profile.h"

namespace {

TEST(HostConfig, AMalformedFileGivesOneMessageWithItsLineAndTheDefaults) {
    const Profile profile;
    const QString path = Paths::Config("config.json");
    const QByteArray good = "{\n\"online\": false,\n";
    const std::pair<QByteArray, int> cases[] = {
        {good + "\"ads\" \"all\"\n}", 3},
        {good + "\"ads\": \"all\",\n}", 4},
        {good + "\"ads\": \"some\"}", 3},
        {good + "\n\"remote\": []}", 4},
        {good + "\"remote\": {\"a\": 1e999}}", 3},
        {good + "\"ab_groups\": {\n\"ab_sequence\": 3}}", 4},
        {good + "\"pages\": {\n\n\"terms\": \"file:///etc/passwd\"}}", 5},
        {"[]", 1},
        {"", 1},
        {QByteArray(100'000, '[') + QByteArray(100'000, ']'), 1},
    };
    for (const auto& [text, line] : cases) {
        ASSERT_TRUE(Files::WriteAtomically(path, text));
        const LogWatch log;
        // The valid part says false, so true shows that nothing of a faulty file is kept.
        EXPECT_TRUE(HostConfig::Load(path).online);
        // An empty text matches every message, so this counts them all.
        EXPECT_EQ(log.Count(""), 1);
        EXPECT_EQ(log.Count(QString("config.json, line %1:").arg(line)), 1) << text.left(80).toStdString();
        EXPECT_EQ(Files::Read(path), text);
    }
}

TEST(HostLocale, LanguageAndFirstWeekdayComeFromTheEnvironment) {
    // The weekday counts from Sunday as 0, so Monday is 1 and Saturday 6. LANGUAGE changes the
    // language but not the weekday, and is ignored under the C locale.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"LANG=en_US.UTF-8", "en", 0},         {"LANG=de_DE.UTF-8@euro", "de", 1},
        {"LANG=zh_CN.UTF-8", "zh", 0},         {"LANG=zh_HK.UTF-8", "zh_TW", 0},
        {"LANG=pt_BR.UTF-8", "pt_BR", 0},      {"LANG=pt_PT", "pt", 0},
        {"LANG=ar_EG.UTF-8", "ar", 6},         {"LANG=en_US LC_MESSAGES=ja_JP LC_TIME=fr_FR", "ja", 1},
        {"LANG=en_US LC_ALL=ru_RU", "ru", 1},  {"LANG=en_US LANGUAGE=tr:en", "tr", 0},
        {"LANG=C.UTF-8 LANGUAGE=tr", "en", 1}, {"LANG=nonsense", "en", 1},
    };
    for (const auto& [variables, language, weekday] : cases) {
        QProcessEnvironment environment;
        for (const QString& pair : QString(variables).split(' '))
            environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
        EXPECT_EQ(HostLocale::LanguageCode(environment), language) << variables;
        EXPECT_EQ(HostLocale::FirstWeekday(environment), weekday) << variables;
    }
}

} // namespace
