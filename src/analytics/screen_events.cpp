/*
 * Builds the events of the menus: start screen, collection, new game sheet, finished or updated
 * content and settings. Most builders add the finished-levels count and a few values from the game
 * data or the event's context. The screen the player came from is shared state in the marketing
 * hub: StartScreen sets it, and other builders report it as "from". Rename lets a builder change
 * the event's name or, with an empty one, hold the event back.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "ui/menu_controller.h"

namespace {

void StartScreen(EventParameters& parameters, const EventContext&) {
    AddLevelsFinished(parameters);
    parameters["from"] = Marketing::GetScreenFrom();
    // Coming from the start screen to itself is not reported. Both reads must precede
    // SetScreenFrom, or every visit would look like such a repeat.
    if (Marketing::GetScreenFrom() == "startscreen") Rename(parameters, {});
    Marketing::Instance().SetScreenFrom("startscreen");
}

void Collection(EventParameters& parameters, const EventContext&) {
    AddLevelsFinished(parameters);
    AddLevelsStarted(parameters);
    parameters["from"] = Marketing::GetScreenFrom();
    // Restarts the clock that ReportStep reads, so the next tutorial step is timed from here.
    Marketing::Instance().PasteTimestampForEvent(Marketing::EvTutuStepTime);
}

void NewGameSheet(EventParameters& parameters, const EventContext& context) {
    const MenuController& menu = MenuController::Instance();
    const GameData& data = GameData::Instance();
    const QString button = context.text.value_or("");
    parameters["action_count"] = Count("actionsheetstotal");
    AddLevelsFinished(parameters);
    // The win screen takes precedence if both screens are open.
    parameters["from"] = menu.IsScreenOpened("Win Screen") ? "winscreen"
                         : menu.IsScreenOpened("No Lives") ? "outoflives"
                                                           : "startscreen";
    // Differs from GetCursoreMode: what counts here is that the level isn't basic, not its size.
    parameters["cursor_mode"] = data.IsCursorActivated() && !data.IsBasic() ? "true" : "false";
    parameters["button_tap"] = button.isEmpty() ? GetGameDifficulty() : button;
}

void ContentFinished(EventParameters& parameters, const EventContext& context) {
    parameters["mode"] = GetGameMode();
    AddLevelsFinished(parameters);
    parameters["difficulty"] = GetGameDifficulty();
    AddLevelsStarted(parameters);
    // The mode set above is a fallback. With three texts or more, the first replaces it and the
    // next two give the ids; with fewer, none of them is used.
    if (context.texts.size() <= 2) return;
    parameters["mode"] = context.texts[0];
    parameters["mode_id"] = context.texts[1];
    parameters["submode_id"] = context.texts[2];
}

void ContentUpdated(EventParameters& parameters, const EventContext&) {
    if (GameData::Instance().IsBasic()) return Rename(parameters, {});
    parameters["difficulty"] = GetGameDifficulty();
    AddLevelsFinished(parameters);
}

EventBuilder SettingSwitched(const QString& state) {
    return [state](EventParameters& parameters, const EventContext& context) {
        // Done before the text is checked, so an event without a setting name is renamed too.
        Rename(parameters, "opt_setting_changed");
        if (!context.text) return;
        parameters["setting"] = *context.text;
        parameters["state"] = state;
        // The count is kept among the level statistics under a made-up level id: the setting
        // "sound" is looked up as "opt_sound_ch".
        parameters["change_count"] =
            GameData::Instance().StatisticForLevel("opt_" + *context.text + "_ch", 1).ToString();
        AddLevelsFinished(parameters);
    };
}

} // namespace

void AddScreenEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_startscreen", StartScreen);
    hub.SetEventBuilder("g_mycollection", Collection);
    hub.SetEventBuilder("g_gamenewmenu_tab", NewGameSheet);
    hub.SetEventBuilder("g_content_finish", ContentFinished);
    hub.SetEventBuilder("g_content_updated", ContentUpdated);
    hub.SetEventBuilder("settings_screen",
                        [](auto& parameters, const auto&) { parameters["from"] = Marketing::GetScreenFrom(); });
    for (const char* name : {"opt_howtoplay", "opt_help"}) {
        hub.SetEventBuilder(name, [](auto& parameters, const auto&) { AddLevelsFinished(parameters); });
    }
    // Both switches end up under one event name, and only "state" tells them apart.
    hub.SetEventBuilder("opt_on", SettingSwitched("on"));
    hub.SetEventBuilder("opt_off", SettingSwitched("off"));
}
