/*
 * Fills in the parameters of the events about coins, purchases, gifts and the starter pack. What
 * happened comes from the context; the balance, the offer and the open screens are read at the
 * moment the builder runs, so they describe the state at that time.
 */
#include "analytics/event_builders.h"
#include "analytics/parameter_sets.h"
#include "economy/in_app_controller.h"
#include "screens/game/menu_game.h"
#include "ui/menu_controller.h"

namespace {

// A gift is for the level that the game screen, under the popups, still shows. The number is the coins taken.
void Gift(EventParameters& parameters, const EventContext& context) {
    // Asked for by name, since the current screen may be a popup. The cast gives null when there
    // is no such game screen, and the gift then gets no parameters.
    const auto* screen = qobject_cast<MenuGame*>(MenuController::Instance().GetActiveScreen("Game"));
    if (!screen) return;
    AddLevelsFinished(parameters);
    if (context.number) parameters["coins"] = QString::number(*context.number);
    parameters["content_id"] = screen->Game().LevelId();
}

void CoinsBalance(EventParameters& parameters, const EventContext& context) {
    AddCoinsBalance(parameters);
    AddLevelsFinished(parameters);
    parameters["offer"] = InAppController::Instance().CanBuyStarterPack() ? "active" : "default";
    // Without both the number and the details of a change, only the balance, the levels and the
    // offer are sent.
    if (!context.number || !context.coins) return;
    const CoinsBalanceData& change = *context.coins;
    parameters["coins"] = QString::number(*context.number);
    parameters["action"] = change.action;
    parameters["status"] = change.status;
    // An empty price or placement is left out, not sent blank.
    if (!change.price.isEmpty()) parameters["price"] = change.price;
    if (!change.placement.isEmpty()) parameters["placement"] = change.placement;
}

void InAppResult(EventParameters& parameters, const EventContext& context) {
    if (!context.text) return;
    parameters["pack_id"] = *context.text;
    AddCoinsBalance(parameters);
    parameters["level_count"] = QString::number(Marketing::Instance().LevelsFinished());
    parameters["placement"] = MenuController::Instance().IsScreenOpened("Bank") ? "bank" : "starter pack";
}

void StarterPack(EventParameters& parameters, const EventContext& context) {
    // Tests whether the flag was given at all; its value is read below, where false is a case of
    // its own.
    if (!context.flag) return;
    const bool available = InAppController::Instance().IsStarterPackAvailable();
    // A first view wins whatever the availability. Otherwise an available pack gives starter_pack,
    // and one no longer available last_chance.
    parameters["type"] = *context.flag ? "first_view" : available ? "starter_pack" : "last_chance";
    parameters["placement"] = Marketing::GetScreenFrom();
}

} // namespace

void AddEconomyEventBuilders(Marketing& hub) {
    hub.SetEventBuilder("g_bank",
                        [](auto& parameters, const auto&) { parameters["placement"] = Marketing::GetScreenFrom(); });
    hub.SetEventBuilder("gift_pass_levels", Gift);
    hub.SetEventBuilder("gift_pass_levels_action_getit", Gift);
    hub.SetEventBuilder("g_coins_balance", CoinsBalance);
    hub.SetEventBuilder("inapp_result", InAppResult);
    for (const char* name : {"g_starter_pack", "g_starter_pack_action_buy", "g_starter_pack_action_cancel"}) {
        hub.SetEventBuilder(name, StarterPack);
    }
}
