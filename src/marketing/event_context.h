#pragma once

#include <optional>

#include <QStringList>

#include "marketing/coins_balance_data.h"

class GameController;

// What the sender of a catalogued event tells that event's parameter builder. A sender sets only
// the members its event needs; a builder that misses one adds nothing that depends on it.
//
//     FireAutoEvent("g_color_switch", {.game = this, .text = colourText});
struct EventContext {
    GameController* game = nullptr;
    // A step, a count of lives, seconds a popup stayed open, a signed amount of coins, a card.
    std::optional<int> number = {};
    // The pen's distance from the cursor, in pixels.
    std::optional<float> distance = {};
    // Whether this is the first showing of an offer.
    std::optional<bool> flag = {};
    std::optional<QString> text = {};
    // A solved card: "event", event id, card number. An event popup's answer: type, action.
    QStringList texts = {};
    std::optional<CoinsBalanceData> coins = {};
};
