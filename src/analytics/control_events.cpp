/*
 * Fills in the parameters of the analytics events about the cursor, the zoom and the colours.
 * AddControlEventBuilders ties each builder to its event names, and several events may share one
 * builder. Those wrapped in ForGame are also handed the game; CursorPopup does without one.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "base/format.h"

namespace {

// The text, which only a stroke has, is what the pen's counter shows.
void CursorTouch(EventParameters& parameters, GameController& game, const EventContext& context) {
    SetupTutorialPopupData(parameters, game.LevelId());
    // A touch without a distance is sent as 0, so the parameter is always there.
    parameters["distance_pxl"] = Format("{0:F0}", context.distance.value_or(0));
    if (context.text) parameters["dot_count"] = *context.text;
}

void CursorPopupDue(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupLevelIdentity(parameters, game.LevelId());
    parameters.Take("attempt");
}

void AddSecondsOpen(EventParameters& parameters, const EventContext& context) {
    // Left out when the context has no number, so the opening and the closing of a popup can share
    // a builder.
    if (context.number) parameters["slides_avertime"] = QString::number(*context.number);
}

void CursorPopup(EventParameters& parameters, const EventContext& context) {
    AddSecondsOpen(parameters, context);
    AddLevelsFinished(parameters);
    AddLevelsStarted(parameters);
    parameters["difficulty"] = GetGameDifficulty();
}

void LevelPopup(EventParameters& parameters, GameController& game, const EventContext& context) {
    SetupTutorialPopupData(parameters, game.LevelId());
    AddSecondsOpen(parameters, context);
}

void ZoomUsed(EventParameters& parameters, GameController& game, const EventContext&) {
    SetupTutorialPopupData(parameters, game.LevelId());
    // Counts crosses as well as marks: 40 marked and 12 crossed cells give 52.
    parameters["paint_count"] =
        QString::number(game.GetAmountOf(CellState::Marked) + game.GetAmountOf(CellState::Crossed));
    parameters["drag_used"] = QString::number(game.Zoom().DragUsed);
    // Only g_zoom_use_plus has a builder here. A use that did not increase the zoom gets its own
    // name at this point, after the shared parameters are set.
    if (!game.Zoom().ZoomIncreased) Rename(parameters, "g_zoom_use_minus");
}

void ColorSwitch(EventParameters& parameters, GameController& game, const EventContext& context) {
    SetupTutorialPopupData(parameters, game.LevelId());
    // Unlike dot_count, the colour is sent even when there is none, as an empty text.
    parameters["color"] = context.text.value_or("");
}

} // namespace

void AddControlEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_cursor_tap", ForGame(CursorTouch));
    hub.SetEventBuilder("g_cursor_paint", ForGame(CursorTouch));
    hub.SetEventBuilder("g_cursor_popup", ForGame(CursorPopupDue));
    hub.SetEventBuilder("g_cursor_popup_open", CursorPopup);
    hub.SetEventBuilder("g_cursor_popup_closed", CursorPopup);
    for (const char* name : {"g_zoom_popup_open", "g_zoom_popup_closed", "g_multicolor_popup_open",
                             "g_multicolor_popup_closed", "g_gamescreen_miscolor_2sec"}) {
        hub.SetEventBuilder(name, ForGame(LevelPopup));
    }
    hub.SetEventBuilder("g_zoom_use_plus", ForGame(ZoomUsed));
    hub.SetEventBuilder("g_color_switch", ForGame(ColorSwitch));
}
