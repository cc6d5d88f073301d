/*
 * Builds the tutorial's step, skip and completion events. The steps go through ReportStep, which
 * times each one from the last timestamp and picks the event name by how the tutorial was opened.
 * Skipping is timed from the tutorial's start instead. The timestamps live in the marketing hub
 * and are shared by these builders.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "ui/menu_controller.h"

namespace {

// Opened from the settings, the tutorial reports under names of its own.
bool IsHowToPlay() {
    return Marketing::Instance().data.GetValue(Marketing::EvTutuType) > 0;
}

QString StepOf(const GameController& tutorial) {
    // Makes a step name fit for reports: "Fill Row" becomes "fill_row".
    return tutorial.LoadedStepName().toLower().replace(u' ', u'_');
}

void ReportStep(EventParameters& parameters, const QString& step) {
    Marketing& hub = Marketing::Instance();
    // Must be read before the timestamp is renewed on the next line, or each step would seem to
    // take no time.
    parameters["time_1s"] = hub.TimespanFromEventForStat(Marketing::EvTutuStepTime);
    hub.PasteTimestampForEvent(Marketing::EvTutuStepTime);
    parameters["step"] = step;
    Rename(parameters, IsHowToPlay() ? "g_howtoplay" : "g_tutorial");
}

void TutorialStep(EventParameters& parameters, const EventContext& context) {
    // The loaded step of a running tutorial wins over the text. With neither, nothing is reported
    // and the step clock keeps running.
    if (context.game && context.game->IsTutorial()) return ReportStep(parameters, StepOf(*context.game));
    if (context.text) ReportStep(parameters, *context.text);
}

void TutorialSkip(EventParameters& parameters, GameController& game, const EventContext&) {
    if (!game.IsTutorial()) return;
    Marketing& hub = Marketing::Instance();
    parameters["time_1s"] = hub.TimespanFromEventForStat(Marketing::EvTutuStartTime);
    parameters["step"] = StepOf(game);
    hub.PasteTimestampForEvent(Marketing::EvTutuStartTime, true);
    if (IsHowToPlay()) Rename(parameters, "g_howtoplay_skip");
}

} // namespace

void AddTutorialEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_tutorial", TutorialStep);
    hub.SetEventBuilder("g_tutorial_skip", ForGame(TutorialSkip));
    // These two steps have fixed names and need no game in the context.
    hub.SetEventBuilder("g_tutorial_1_10",
                        [](auto& parameters, const auto&) { ReportStep(parameters, "1-10_picturedone"); });
    hub.SetEventBuilder("g_tutorial_1_11",
                        [](auto& parameters, const auto&) { ReportStep(parameters, "1-11_tutorialdone"); });
    hub.SetEventBuilder("g_tutorial_completed", [](auto& parameters, const auto&) {
        if (IsHowToPlay()) Rename(parameters, "g_howtoplay_completed");
    });
    hub.SetEventBuilder("g_multicolor_skip", [](auto& parameters, const auto&) {
        parameters["placement"] =
            MenuController::Instance().IsScreenOpened("Win Screen") ? "Win Screen" : "Start Screen";
    });
}
