/*
 * Checks that an unread badge created after the count was reported shows that count, and that it
 * disappears when a later report is negative.
 */
#include "engine/game_window.h"
#include "engine/io/native_port.h"
#include "engine/items/rich_text.h"
#include "engine/templates.h"
#include "playtest/playtest.h"
#include "support/profile.h"

TEST(UnreadBadge, ShowsTheLastKnownCountAndFollowsIt) {
    const Profile profile;
    Playtest game;
    game.Wait(4);
    // Reports reach the game as native messages, and the wait gives it time to handle them.
    const auto report = [&](const char* count) {
        NativePort::Instance().SendMessage("CorvaneZendesk", "OnRequestUnreadMessagesCount", count);
        game.Wait(0.1);
    };

    report("3");
    const auto* label =
        Templates::Create("ui/kit/UnreadBadge.qml", GameWindow::Instance().Stage())->findChild<RichText*>();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->Text(), "3");
    report("-1");
    EXPECT_FALSE(label->parentItem()->isVisible());
}
