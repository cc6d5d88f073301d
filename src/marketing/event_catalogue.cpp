/*
 * Holds the table that decides which event names may be sent and to which targets. The constructor
 * fills it from two fixed lists, and afterwards only the builders change. A sender looks the name
 * up with Find, runs the builder if there is one, and sends to the entry's targets. A new event
 * therefore has to be added to one of the lists before it can be sent or given a builder.
 */
#include "marketing/event_catalogue.h"

#include <stdexcept>

namespace {

// clang-format off
constexpr const char* GameplayEvents[] = {
    "g_tutorial", "g_tutorial_completed", "g_tutorial_skip", "g_tutorial_1_10", "g_tutorial_1_11",
    "g_multicolor_skip", "g_basic_completed", "g_gamescreen", "g_gamescreen_mistake", "g_gamescreen_hint_use",
    "g_gamescreen_hint_ad", "g_gamenewmenu_tab", "g_startscreen", "g_mycollection", "g_game_start", "g_game_continue",
    "g_game_finish", "g_game_quit", "g_startscreen_newgame", "g_startscreen_DCtoday_play",
    "g_startscreen_DCtoday_continue", "g_outoflives_action_restart", "g_outoflives_action_getlives", "g_outoflives",
    "event_status", "g_cursor_tap", "g_cursor_paint", "g_content_finish", "g_content_updated", "g_solutionnotfound",
    "g_gamemode_standard", "g_bank", "gift_pass_levels", "gift_pass_levels_action_getit",
    "gamescreen_hint_ad_spent_premium", "gamescreen_hint_ad_spent_premium_cancel", "g_coins_balance", "inapp_result",
    "g_starter_pack", "g_starter_pack_action_buy", "g_starter_pack_action_cancel", "settings_screen", "opt_howtoplay",
    "opt_help", "opt_terms", "opt_privacy", "opt_gamemode", "opt_gamemode_standard", "opt_gamemode_classic",
    "g_gamescreen_misklick_2sec", "g_cursor_popup", "g_cursor_popup_open", "g_cursor_popup_closed",
    "g_zoom_popup_open", "g_zoom_popup_closed", "g_multicolor_popup_open", "g_multicolor_popup_closed",
    "g_gamescreen_miscolor_2sec", "g_color_switch", "g_zoom_use_plus", "opt_on", "opt_off", "g_event_onboarding",
    "g_event_free_onboarding", "ge_selector_started", "ge_screen_shown", "show_awards", "add_award",
    "push_system_show", "push_system_allow", "push_system_cancel", "ad_rewarded_needed_failed", "Every30game",
    "Every50game", "Spent30mins", "Spent60mins",
};

// These names go to the two attribution targets only, not to everything that gameplay events
// reach.
constexpr const char* AttributionEvents[] = {
    "day1session", "day2session", "5Solved", "10Solved", "30Solved", "50Solved", "5levelsDCsolved",
    "10levelsDCsolved", "1monthDCsolved", "5days1sessionEach", "TutorialDone",
};
// clang-format on

// Every event goes to these targets; gameplay events go to the remaining one as well.
constexpr auto AttributionSystems =
    static_cast<CorvaneAnalyticsSystems>(static_cast<int>(CorvaneAnalyticsSystems::EventOptionAdjust) |
                                         static_cast<int>(CorvaneAnalyticsSystems::EventOptionFacebook));

} // namespace

EventCatalogue::EventCatalogue() {
    // Indexing creates the entry with an empty builder, which means that the event is sent without
    // parameters of its own.
    for (const char* name : GameplayEvents) _events[name].Type = CorvaneAnalyticsSystems::All;
    // Runs second, so a name placed in both lists would end up with the attribution targets.
    for (const char* name : AttributionEvents) _events[name].Type = AttributionSystems;
}

// The pointer leads into the map and stays valid while builders are set, since no entry is erased
// and an unordered_map doesn't move its elements.
const EventCatalogue::EventConfig* EventCatalogue::Find(const QString& eventName) const {
    const auto entry = _events.find(eventName);
    return entry == _events.end() ? nullptr : &entry->second;
}

void EventCatalogue::SetBuilder(const QString& eventName, EventBuilder builder) {
    // Looked up with find because indexing would quietly add a misspelt name as a new event.
    const auto entry = _events.find(eventName);
    if (entry == _events.end()) throw std::invalid_argument("No such event: " + eventName.toStdString());
    // Replaces an earlier builder; the two aren't chained.
    entry->second.PrepareProcess = std::move(builder);
}
