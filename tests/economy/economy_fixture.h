#pragma once

#include <optional>

#include "economy/in_app_controller.h"
#include "engine/frame/clock.h"
#include "engine/game_window.h"
#include "engine/templates.h"
#include "marketing/marketing.h"
#include "playtest/playtest.h"
#include "state/game_data.h"
#include "store/prefs.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

// The whole game for a player who has passed the tutorial.
struct EconomyFixture : testing::Test {
    // Quits the game if it runs, and starts it again.
    void Launch(const Json& config = Json::object(), const PlaytestOptions& options = {}) {
        profile.WriteConfig(config);
        launchOptions = options;
        Relaunch(options.date);
    }

    // The same with the configuration as it is, at `date` or else where the game's clock stands.
    void Relaunch(std::optional<DateTime> date = {}) {
        launchOptions.date = date ? *date : Time::Now();
        game.reset();
        game.emplace(launchOptions);
        GameData::Instance().SetMulticolorTutorShown(true);
        game->Wait(3);
        DismissEventNews();
    }

    // Some seasonal event is always on, and has news for a player who comes back.
    void DismissEventNews() {
        while (game->Look().Top() == "Custom Popup") {
            game->Press(game->Look().Find("cancel") ? "cancel" : "action");
            game->Wait(1);
        }
    }

    void Open(const QString& screen) {
        MenuController::Instance().OpenMenu(screen);
        game->Await(screen);
    }

    // Puts a widget, written in QML, on a screen of its own over everything else.
    template <class T>
    T* Show(const QByteArray& widget) {
        QQmlComponent component(Templates::Instance().QmlEngine());
        component.setData(
            "import Pelmora.Economy; import Pelmora.Engine; import Pelmora.Ui; Canvas { z: 50; " + widget + " }", {});
        return Templates::Create(&component, GameWindow::Instance().Stage())->findChild<T*>();
    }

    // The economy that only `changes` tell from the least valid one, as a configuration.
    static Json RemoteEconomy(Json changes) {
        Json economy{{"gift_coins_level_step", 20},
                     {"bank_free_coins", 25},
                     {"bank_free_limit", 2},
                     {"bank_free_ads", 0},
                     {"bank_free_marker", "no"}};
        economy.update(changes);
        return {{"remote", {{"economy", economy}}}};
    }

    static InAppController& Economy() { return InAppController::Instance(); }
    static int Coins() { return GameData::Instance().CoinsAmount(); }
    static void SetLevelsFinished(int count) { Marketing::Instance().data.SetValue(Marketing::EvLevelFinished, count); }
    // No registered test hands this group out, so it can only have been stored.
    void JoinStarterPackGroup() {
        Prefs::Instance().SetString("__td_param_ab_inapps_new_group", "ab_inapps_new");
        Relaunch();
    }

    void StartStarterPack() {
        JoinStarterPackGroup();
        SetLevelsFinished(10);
        Economy().OnLevelPassed();
    }

    // Claims the reward popup's coins and waits to be back on `screen`.
    void Claim(const QString& screen) {
        game->Await("InAppPurchasedReward");
        game->Press("action");
        game->Await(screen);
    }

    Profile profile;
    PlaytestOptions launchOptions;
    std::optional<Playtest> game;
};
