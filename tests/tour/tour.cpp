/*
 * Runs the legs one after another, each with a Tourist of its own, and gathers their results in
 * one report. Every stop passes through the same callback, which counts it, notes the screen on
 * top, inspects it and only then hands it to the caller. When the legs are done, the names noted
 * are compared with the registered screens and popups, so a screen that no route reaches becomes a
 * fault as well.
 */
#include "tour/tour.h"

#include "base/format.h"
#include "tour/inspection.h"
#include "tour/routes.h"
#include "ui/menu_screens_settings.h"

namespace {

constexpr std::array Legs{Routes::FirstGame,      Routes::Boards,    Routes::Collection, Routes::Settings,
                          Routes::Tutorial,       Routes::Offers,    Routes::HappyHours, Routes::Rating,
                          Routes::DailyChallenge, Routes::CardEvent, Routes::MapEvent};

// Registered, but out of a player's reach in the game as it is shipped.
const std::map<QString, QString> Unreachable = {
    {"Android Storage Permission", "the desktop always grants the permission"},
    {"Cancel Tutorial", "one-colour practice is offered only where there are several difficulties"},
    {"Cancel Tutorial Multicolor", "the content has no practice levels before the first"},
    {"No Hints", "with coins in the game a hint is bought, and too few coins lead to the shop"},
    {"Quit", "nothing opens it: the back key sends the game to the background"},
    {"Tutorial End", "nothing opens it: the tutorial ends on the win screen"},
};

// Checks both ways: a registered name must be visited or listed as unreachable, and a listed name
// must be registered and unvisited. The second half keeps the list from going stale when a route
// starts to reach a screen or a screen is removed.
QStringList CheckCoverage(const std::set<QString>& visited) {
    const auto registry = MenuScreensSettings::BuiltIn();
    std::set<QString> registered;
    for (const auto& [name, screen] : registry.Screens()) registered.insert(name);
    for (const auto& [name, popup] : registry.PopUps()) registered.insert(name);

    QStringList faults;
    for (const QString& name : registered) {
        if (!visited.contains(name) && !Unreachable.contains(name))
            faults << name + " is neither visited nor listed as unreachable";
    }
    for (const auto& [name, reason] : Unreachable) {
        if (visited.contains(name) || !registered.contains(name))
            faults << Format("{0} is wrongly listed as unreachable ({1})", name, reason);
    }
    return faults;
}

} // namespace

// The order matters: the tour test pairs each locale with the entry at the same index in
// packer::Languages.
const QStringList& Tour::Locales() {
    static const QStringList locales{"en_US", "fr_FR", "de_DE", "zh_CN", "zh_TW", "vi_VN", "hi_IN", "ru_RU", "th_TH",
                                     "it_IT", "pt_PT", "pt_BR", "ja_JP", "pl_PL", "es_ES", "ko_KR", "ar_EG", "tr_TR"};
    return locales;
}

// The phone is the default TourSetting, 540 by 1080. The others change only what they name.
const std::map<QString, TourSetting>& Tour::Devices() {
    static const std::map<QString, TourSetting> devices{
        {"phone", {}},
        {"small", {.window = {470, 950}}},
        {"tall", {.window = {1080, 2400}}},
        {"portrait", {.window = {768, 1024}, .tablet = true}},
        {"landscape", {.window = {1024, 768}, .tablet = true}},
    };
    return devices;
}

Tour::Report Tour::Walk(const Tourist::StopHandler& onStop) const {
    Report report;
    std::set<QString> visited;
    QString lastStop;
    const auto inspect = [&](const QString& caption, Playtest& game) {
        ++report.stops;
        lastStop = caption;
        // Notes the bare screen name, so stops with different details count as the same screen.
        visited.insert(game.Look().Top());
        for (const QString& fault : InspectTopScreen()) report.faults << caption + " - " + fault;
        // An empty std::function would throw when called, and Walk may be used without a handler.
        if (onStop) onStop(caption, game);
    };
    for (const auto leg : Legs) {
        // A move that fails ends only its own leg; the faults and visits gathered before it are
        // kept. If the leg had made no stop yet, the last stop named is from an earlier leg.
        try {
            // Lives for one turn of the loop, so its game is gone before the next leg starts one.
            Tourist tourist(_setting, inspect);
            leg(tourist);
        } catch (const std::exception& error) {
            report.faults << Format("Lost after {0} - {1}", lastStop, QString(error.what()));
        }
    }
    // Must follow all the legs. A leg that was cut short can therefore also show up as screens not
    // visited.
    report.faults << CheckCoverage(visited);
    return report;
}
