/*
 * Walks through the how-to-play slides and checks their order, their texts, their animation and
 * where the last one leads. Show opens the slide screen directly with a topic, and ReadToTheEnd
 * then presses on from the current slide until the last has been left.
 */
#include "puzzle/game_fixture.h"
#include "screens/how_to_play/menu_cursor_tutu.h"

namespace {

struct HowToPlaySlides : GameFixture {
    void Show(const QString& screen, HowToPlay topic, bool popup) {
        MenuController::Instance().OpenGetMenu<MenuCursorTutu>(screen)->Init(topic, popup, nullptr);
        game->Await(screen);
    }

    // Goes through the slides by the button, and returns the keys of their texts.
    QStringList ReadToTheEnd() {
        QStringList texts;
        // The press stands in the loop's step, so it also runs after the last slide: four slides
        // take four presses, and the fourth leaves the screen.
        for (bool last = false; !last; game->Press("action")) {
            game->Wait(0.7);
            const Sight sight = game->Look();
            for (const SeenItem& item : sight.items) {
                EXPECT_FALSE(item.overflows) << item.text.toStdString();
                // Only keys ending in an underscore and one digit count as slide texts, such as
                // how_to_zoom_2.
                if (item.key.contains(QRegularExpression("_\\d$"))) texts << item.key;
            }
            const QImage before = game->Screenshot();
            game->Wait(1);
            EXPECT_TRUE(game->Screenshot() != before) << "nothing moves on " << texts.last().toStdString();
            game->Wait(6); // Once through the whole scene.
            // A slide without the how_to_next text is the last one.
            last = !sight.Find("how_to_next");
        }
        return texts;
    }
};

TEST_F(HowToPlaySlides, EachTopicPlaysItsOwnSlidesAndClosesAfterTheLast) {
    Open(5);
    for (const auto& [topic, name, count] : {std::tuple{HowToPlay::Cursor, "cursor", 4},
                                             {HowToPlay::Zoom, "zoom", 3},
                                             {HowToPlay::Multicolor, "multicolor", 4}}) {
        QStringList expected;
        for (int slide = 1; slide <= count; ++slide) expected << Format("how_to_{0}_{1}", name, slide);
        Show("Cursor Info", topic, true);
        // The back key must not close the popup or skip a slide, since the reading that follows
        // still expects slide 1.
        game->Back();
        EXPECT_EQ(ReadToTheEnd(), expected);
        game->Await("Game");
    }
    // Three popups were shown, yet each event is expected once.
    EXPECT_EQ(Fired("g_cursor_popup_open"), 1u);
    EXPECT_EQ(Fired("g_cursor_popup_closed"), 1u);
}

TEST_F(HowToPlaySlides, InTheSettingsTheColourSlidesCanBeLeftOrLeadToPractice) {
    Launch();
    SkipToLevel(*game, 10);
    Show("Cursor Info Settings", HowToPlay::Multicolor, false);
    game->Drag({450, 500}, {90, 500});
    game->Wait(1);
    EXPECT_TRUE(game->Look().Find("how_to_multicolor_2"));
    game->Press("back");
    game->Await("Main Menu");

    Show("Cursor Info Settings", HowToPlay::Multicolor, false);
    // Leaving the last slide here opens the practice board of 5 by 5 cells.
    ReadToTheEnd();
    EXPECT_EQ(BoardPlayer(*game).Board().Size(), QSize(5, 5));
    EXPECT_TRUE(GameData::Instance().IsMulticolorBasic);
}

} // namespace
