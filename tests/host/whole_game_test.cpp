/*
 * Plays the whole game with a profile of its own, once beside an HTTP server that never answers
 * and once with the host's cards opened over the running game. The profile is built before the
 * game in both tests, so the config that a test writes is in place when the game starts.
 */
#include "native/ads_manager_pelmo.h"
#include "native/corvane_utils.h"
#include "playtest/playtest.h"
#include "support/http_server.h"
#include "support/profile.h"

namespace {

TEST(HostInTheGame, StartUpDoesNotWaitForASilentServer) {
    HttpServer server;
    server.ServeSilence("/remote.json");
    const Profile profile;
    profile.WriteConfig({{"remote_config_url", server.Address() + "/remote.json"}});
    Playtest game;

    // The first session is announced as the start screen opens.
    EXPECT_TRUE(game.WaitUntil([&] { return profile.Events("event_status").size() == 1; }, 3));
    // Proves that the silent address was really asked; without this the test would also pass if
    // the config were never read.
    EXPECT_TRUE(game.WaitForIo([&] { return server.Requests().size() == 1; }));
}

TEST(HostInTheGame, CardsStandInFrontWithTranslatedTextsThatFit) {
    const Profile profile;
    Playtest game;
    game.Wait(4);
    const auto readAndClose = [&](const QString& card) {
        game.Await(card);
        game.Wait(0.3);
        for (const SeenItem& item : game.Look().items) {
            // A text that still begins with host_ is a key that found no translation.
            EXPECT_FALSE(item.overflows || item.text.startsWith("host_")) << item.text.toStdString();
        }
        game.Press("cancel");
        // The card must also be gone so that the next page is not judged by the old one.
        EXPECT_NE(game.Look().Top(), card);
    };

    ASSERT_TRUE(AdsManagerPelmo::Ads()->ShowRewardedVideo("bank"));
    readAndClose("Advertisement");
    for (const WebPage page : {WebPage::PrivacyPolicy, WebPage::Terms, WebPage::StorePage, WebPage::CorvanePage}) {
        CorvaneUtils::OpenPage(page);
        readAndClose("Page");
    }
}

} // namespace
