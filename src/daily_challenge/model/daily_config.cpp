/*
 * Reads the authored JSON into a DailyConfig in one pass, with small helpers for colours, the
 * colour scheme and the canvas tiers. Members fetched with at() are required and throw when
 * absent, while those fetched with value() fall back on a default. Nothing is returned from a load
 * that fails halfway.
 */
#include "daily_challenge/model/daily_config.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace Corvane::DailyChallenge {

// Lets numberedStates be written as names. A name that is not listed here reads as the first pair,
// Incorrect, without an error. The macro has to stay in the enum's own namespace for the JSON
// library to find it.
NLOHMANN_JSON_SERIALIZE_ENUM(CalendarDayState, {{CalendarDayState::Incorrect, "Incorrect"},
                                                {CalendarDayState::Opened, "Opened"},
                                                {CalendarDayState::Completed, "Completed"},
                                                {CalendarDayState::Locked, "Locked"}})

namespace {

// A missing member throws, but text that is no colour gives an invalid QColor instead.
QColor ColorAt(const Json& object, const char* name) {
    return QColor::fromString(object.at(name).get<QString>());
}

DailyColorScheme ReadColorScheme(const Json& json) {
    // Filled by position, so the order must follow the fields of DailyColorScheme; two swapped
    // colours would still compile.
    return {ColorAt(json, "mainSkinColor"),
            ColorAt(json, "calendarTextUnselected"),
            ColorAt(json, "calendarTextSelected"),
            ColorAt(json, "calendarTextDisable"),
            ColorAt(json, "progressBackColor"),
            ColorAt(json, "progressFillColor"),
            json.at("numberedStates").get<std::set<CalendarDayState>>()};
}

// A tier needs to name only the flags that are true, since an absent one is false.
CanvasTier ReadTier(const Json& json) {
    return {.id = json.at("id").get<QString>(),
            .shape = {.isTablet = json.value("tablet", false),
                      .isLandscape = json.value("landscape", false),
                      .safeArea = json.value("safeArea", false),
                      .isAndroidLong = json.value("long", false)},
            .referenceResolution = {json.at("resolution").at(0), json.at("resolution").at(1)},
            .tutorTitleSize = json.at("tutorTitleSize")};
}

} // namespace

DailyConfig DailyConfig::Load(const QString& name) {
    // Each value() throws when there is nothing to take, be it for an unreadable file or for text
    // that does not parse.
    const Json json = ParseJson(Files::Read(":/assets/daily/" + name + ".json").value()).value();
    DailyConfig config;
    config.monthBeforeInstallDate = json.value("monthBeforeInstallDate", 1);
    config.staticEarliestDate = DateTime::FromIso(JsonMember<QString>(json, "staticEarliestDate"));
    for (const Json& page : json.at("tutorPages")) {
        config.tutorPages.push_back({page.at("picture").get<QString>(), ColorAt(page, "color")});
    }
    config.dailyColorScheme = ReadColorScheme(json.at("colorScheme"));
    for (const Json& entry : json.at("notifications")) {
        config.notificationScheduler.notifications.push_back(
            {entry.at("_id").get<QString>(), entry.at("_timeSecs").get<std::vector<int>>()});
    }

    const Json& texts = json.at("localization");
    config.localizationControllerSettings = {texts.at("defaultLanguageCode").get<QString>(),
                                             texts.at("logIfValueIsNull"), texts.at("textInverseFromArabicUi")};
    for (const auto& [code, file] : texts.at("files").items()) {
        config.localizationFiles.push_back({QString::fromStdString(code), Paths::Share(file.get<QString>())});
    }

    json.at("benchmarks").get_to(config.benchmarks.benchmarks);
    json.at("unknownBenchmark").get_to(config.benchmarks.unknown);
    json.at("benchmarkTreshold").get_to(config.benchmarks.treshold);
    // The file's order is kept and has meaning: DetectTier prefers the last match and falls back
    // on the first tier.
    for (const Json& tier : json.at("tiers")) config.tiers.push_back(ReadTier(tier));
    return config;
}

} // namespace Corvane::DailyChallenge
