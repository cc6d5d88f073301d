/*
 * Opens each screen and popup of the built-in registry in a game of its own, and judges the
 * slowest by its processor time. The names come from the registry, so whatever is registered there
 * is measured without a change here.
 */
#include <QPixmapCache>

#include "support/budget.h"
#include "support/frame_times.h"
#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "support/profile.h"
#include "support/veteran.h"
#include "ui/menu_controller.h"

namespace {

// From the request to the first drawn frame, in a game that has not yet loaded the screen's template.
double MillisecondsToBuild(const QString& name, bool isPopup) {
    // The cache belongs to the whole process and outlives each game, so pictures left by the
    // screen before would make this one look faster.
    QPixmapCache::clear();
    Playtest game;
    SkipToLevel(game, 20);
    PassPictures(100);
    game.Frame();
    MenuController& menu = MenuController::Instance();
    const Stopwatch watch;
    if (isPopup) {
        menu.OpenPopUp(name);
    } else {
        menu.OpenMenu(name, true);
    }
    // The frame is drawn within the measured span, so work that a screen puts off until it is
    // drawn counts too.
    game.Frame();
    return watch.Processor();
}

void BuildEveryScreen(benchmark::State& state) {
    const Profile profile;
    InstallNewPlayer(PlaytestOptions().date);
    const auto registry = MenuScreensSettings::BuiltIn();
    std::map<double, QString> byTime;
    for (auto _ : state) {
        for (const auto& [name, screen] : registry.Screens()) byTime[MillisecondsToBuild(name, false)] = name;
        for (const auto& [name, popup] : registry.PopUps()) byTime[MillisecondsToBuild(name, true)] = name;
    }
    // The map is ordered by time, so walking it backwards gives the slowest first.
    for (const auto& [time, name] : byTime | std::views::reverse | std::views::take(6))
        state.counters[name.toStdString()] = time;
    const auto& [time, name] = *byTime.rbegin();
    Judge(state, time, FrameTimes::BuildBudget, "CPU ms for the slowest, " + name.toStdString());
}
BENCHMARK(BuildEveryScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
