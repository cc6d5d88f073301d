// The shop, and what the game offers and asks after a win or an absence.

#include "engine/frame/clock.h"
#include "marketing/marketing.h"
#include "store/prefs.h"
#include "tour/routes.h"
#include "tour/tourist.h"

namespace {

// Starts from the main menu, where event news may cover the play button, and leaves open whatever
// the game shows after the win.
void WinALevel(Tourist& tourist) {
    tourist.DismissEventNews();
    tourist.Press({"play"});
    tourist.Win();
}

} // namespace

void Routes::Offers(Tourist& tourist) {
    tourist.Arrive();
    tourist.Press({"coins"});
    tourist.Visit("Bank");
    tourist.Press({"buy"});
    tourist.Visit("InAppPurchasedReward", {}, 2);
    tourist.Press({"action"});

    // The fifth win brings a gift, and the tenth the starter pack for those who were once put in its group.
    Prefs::Instance().SetString("__td_param_ab_inapps_new_group", "ab_inapps_new");
    // Stored before the game is opened again, so the one win that follows raises the count from 4
    // to 5.
    Marketing::Instance().data.SetValue(Marketing::EvLevelFinished, 4);
    tourist.Arrive();
    WinALevel(tourist);
    tourist.Visit("PassedLevelsReward", {}, 2);
    tourist.Press({"cancel", "continue"});
    // Pressing continue has already led on to the next level, so this win needs no trip through
    // the main menu and makes 9 into 10.
    Marketing::Instance().data.SetValue(Marketing::EvLevelFinished, 9);
    tourist.Win();
    tourist.Visit("Starter Pack");
    tourist.Press({"cancel"});
    tourist.Game().Await("Win Screen");
    tourist.Press({"cancel"});
    tourist.Visit("Main Menu", "starter pack", 2);
    tourist.Press({"coins"});
    tourist.Visit("Bank", "starter pack");

    tourist.Arrive(Tourist::FirstDay.AddDays(3));
    tourist.DismissEventNews();
    tourist.Visit("Starter Pack Last Chance");
}

// Shows each kind of happy hours twice, once offered on the return itself and once after a win.
void Routes::HappyHours(Tourist& tourist) {
    const DateTime installed(2027, 2, 1, 12);
    for (const QString kind : {"Bonus", "Unlim"}) {
        // The group's name is built from the test and the kind: "ab_hh_return_old" with "Bonus"
        // gives "ab_hh_return_old_bonus". The first arrival makes the player one of 1 February,
        // and the second, on the 9th, is the return after an absence.
        const auto returnAfterEightDays = [&](const QString& test) {
            tourist.StartAfresh({{"ab_groups", {{test.toStdString(), test + "_" + kind.toLower()}}}});
            tourist.Arrive(installed);
            tourist.Arrive(installed.AddDays(8));
            tourist.DismissEventNews();
        };
        returnAfterEightDays("ab_hh_return_old");
        tourist.Visit("HH Start Back " + kind);
        tourist.Press({"action"});
        tourist.Visit("Main Menu", "happy hours " + kind.toLower());
        // Two hours on, the offer has run out, and the running game says so.
        tourist.Game().SetDate(Time::Now().AddHours(2));
        tourist.Visit("HH Over " + kind);

        // In this test the offer waits for a won level, so the return alone does not show it.
        returnAfterEightDays("ab_hh_session_old");
        WinALevel(tourist);
        tourist.Visit("HH Start " + kind);
        tourist.Press({"action"});
        tourist.Visit("Win Screen", "happy hours " + kind.toLower(), 3);
        tourist.Press({"continue"});
        tourist.Visit("Game", "happy hours " + kind.toLower(), 2);
    }
}

void Routes::Rating(Tourist& tourist) {
    // The dialog's name is a key of the remote settings, so each run starts afresh with just that
    // dialog enabled.
    const auto winWith = [&](const char* dialog) {
        tourist.StartAfresh({{"remote", {{"rate_module_logic", 0}, {dialog, {{"enabled", 1}, {"interval", 1}}}}}});
        tourist.Arrive();
        WinALevel(tourist);
    };
    winWith("custom_rate_dialog");
    tourist.Visit("Android Rate");
    // Indices start at 0, so 4 is the fifth star.
    tourist.Game().Press("star", 4);
    tourist.Press({"action"});
    tourist.Visit("Android Rate", "five stars");

    winWith("custom_rate_dialog_simple");
    tourist.Visit("Simple Rate");
}
