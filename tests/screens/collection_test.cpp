/*
 * Plays the collection of won pictures as a player would and checks its order, scrolling, replays,
 * empty state and layout. A test creates a Profile before its Playtest, then fills the collection
 * either by winning levels on the board or through OpenCollection. It presses controls, awaits the
 * screen they lead to, and compares what Look sees with the state held by the GameData singleton.
 * ExpectPicture ties the two together by matching a cell on screen to a level index.
 */
#include "localization/localization_manager.h"
#include "native/app_events.h"
#include "picture/picture_data.h"
#include "screens/collection/menu_collection.h"
#include "screens/look_over.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/passed_pictures.h"
#include "support/profile.h"
#include "ui/lists/data_list_cell.h"
#include "ui/menu_controller.h"

namespace {

DifficultyData& Levels() {
    return GameData::Instance().DifficultyInfo(Difficulty::multicolor);
}

// A count of 0 opens the empty collection. The pictures are passed before the tab is pressed, so
// the screen opens with them in place.
void OpenCollection(Playtest& game, int pictures) {
    SkipToLevel(game, 10);
    PassPictures(pictures);
    game.Press("tab_collection");
    game.Await("Collection");
}

// Taps the picture and checks that the sheet names that level's.
void ExpectPicture(Playtest& game, size_t place, int level) {
    // The place counts from 0 among the cells now on screen, not through the whole collection. The
    // sheet is cancelled at the end, so calls can follow one another.
    game.Press("picture", place);
    game.Await("New Game");
    const QString name = LocalizationManager::GetTranslationForContent(Levels().Level(level)->Id());
    EXPECT_TRUE(game.Look().Shows(name)) << "level " << level << ", " << qPrintable(name);
    game.Press("cancel");
    game.Await("Collection");
}

TEST(Collection, HoldsThreeWonLevelsNewestFirstAndAReplayChangesNothing) {
    const Profile profile;
    Playtest game;
    for (int level = 0; level < 3; ++level) {
        BoardPlayer(game).Solve();
        game.Await("Win Screen");
        game.Press("continue");
    }
    // The third win's continue leads into a fourth game, so the way to the main menu is one step
    // back. Coins and the saved game are read only then, as the baseline for the replay.
    game.Await("Game");
    game.Back();
    game.Await("Main Menu");
    const int coins = GameData::Instance().CoinsAmount();
    const QString savedGame = GameData::Instance().StartedGameData(Difficulty::multicolor);

    game.Press("tab_collection");
    game.Await("Collection");
    ASSERT_EQ(game.Look().FindAll("picture").size(), 3);
    // Levels 0, 1 and 2 were won in that order, so place 0 shows level 2 and place 2 shows level
    // 0.
    for (int place = 0; place < 3; ++place) ExpectPicture(game, place, 2 - place);

    // Place 1 is level 1, the one whose name the win screen must show later.
    game.Press("picture", 1);
    game.Await("New Game");
    game.Press("action");
    game.Await("Game");
    EXPECT_TRUE(game.Look().Find("mc_title"));
    BoardPlayer(game).Solve();
    game.Await("Win Screen");
    game.Wait(3);
    EXPECT_TRUE(game.Look().Shows(LocalizationManager::GetTranslationForContent(Levels().Level(1)->Id())));
    // After a replay, continue returns to the collection instead of the next level, and the
    // replayed picture is not added a second time.
    game.Press("continue");
    game.Await("Collection");
    EXPECT_EQ(game.Look().FindAll("picture").size(), 3);

    game.Back();
    game.Await("Main Menu");
    // Titles count from one: with indices 0 to 2 won, the next level is index 3, shown as Level 4.
    EXPECT_TRUE(game.Look().Shows("Level 4"));
    EXPECT_EQ(GameData::Instance().CoinsAmount(), coins);
    EXPECT_EQ(GameData::Instance().StartedGameData(Difficulty::multicolor), savedGame);
    game.Press("play");
    game.Await("Game");
    EXPECT_TRUE(game.Look().Shows("Level 4"));
}

TEST(Collection, ALongListScrollsToItsOldestPictureWithAScreenfulOfCells) {
    const Profile profile;
    Playtest game;
    OpenCollection(game, 301);
    for (int fling = 0; fling < 60; ++fling) {
        game.Drag({270, 900}, {270, 150}, 6);
        game.Wait(0.3);
    }
    game.Wait(3);
    const std::vector<SeenItem> cells = game.Look().FindAll("picture");
    // 301 pictures make 100 full rows of three and one left over, so a remainder of 1 means the
    // last row is in sight.
    ASSERT_EQ(cells.size() % 3, 1);
    ExpectPicture(game, cells.size() - 1, 0);
    // The sheet has not cost the player their place.
    ExpectPicture(game, cells.size() - 2, 1);
    // Counts the cell objects that exist, on screen or not: at most seven rows of three, 21, for
    // 301 pictures.
    EXPECT_LE(MenuController::Instance().CurrentScreen()->findChildren<DataListCell*>().size(), 7 * 3);

    game.Drag({270, 150}, {270, 900}, 60);
    game.Wait(3);
    const std::vector<SeenItem> earlier = game.Look().FindAll("picture");
    // Cells of one row share the same y, which still counts as sorted. A cell placed out of order
    // while scrolling back would break the sequence.
    EXPECT_TRUE(std::ranges::is_sorted(earlier, {}, [](const SeenItem& cell) { return cell.rect.y(); }));
    EXPECT_EQ(earlier.size() % 3, 0);
}

TEST(Collection, AnEmptyOneLeadsToAnOrdinaryGame) {
    const Profile profile;
    Playtest game;
    OpenCollection(game, 0);
    const int level = Levels().Progress();
    game.Press("play");
    game.Await("Game");
    EXPECT_TRUE(game.Look().Shows(MenuController::GetLevelTitle(level)));
    BoardPlayer(game).Solve();
    game.Await("Win Screen");
    EXPECT_EQ(Levels().Progress(), level + 1);
}

TEST(Collection, NoReplayStartsBeforeTheAbGroupsAreKnown) {
    const Profile profile;
    Playtest game;
    OpenCollection(game, 2);
    // Cleared only once the collection is open. The sheet still appears, but its action must close
    // it without starting a game.
    AppEvents::Instance().AbTestsInited = false;
    game.Press("picture");
    game.Await("New Game");
    game.Press("action");
    game.Wait(2);
    EXPECT_EQ(game.Look().Top(), "Collection");
    EXPECT_TRUE(game.Look().input);
}

TEST(Collection, TheSampleSheetHasNoPictureAndReplaysNothing) {
    const Profile profile;
    Playtest game;
    OpenCollection(game, 2);
    // The collection has to be the current screen here, because qobject_cast gives null for any
    // other type.
    qobject_cast<MenuCollection*>(MenuController::Instance().CurrentScreen())->TestActionSheet();
    game.Await("New Game");
    EXPECT_EQ(game.Look().items.size(), 4) << "two buttons and their captions";
    game.Press("action");
    game.Wait(2);
    EXPECT_EQ(game.Look().Top(), "Collection");
}

TEST(Collection, TheBackKeyAndTheTabsLeaveItWithItsFlagsCleared) {
    const Profile profile;
    Playtest game;
    OpenCollection(game, 2);
    for (const auto& [control, screen] : {std::pair{"info", "Collection Info"}, {"picture", "New Game"}}) {
        game.Press(control);
        game.Await(screen);
        game.Back();
        game.Await("Collection");
    }
    game.Press("tab_daily");
    game.Await("DC Screen");
    // The tab takes the collection's place in the stack instead of opening on top of it.
    EXPECT_EQ(game.Look().screens, QStringList({"Main Menu", "DC Screen"}));
    EXPECT_FALSE(GameData::Instance().IsMyCollectionGame);
    EXPECT_FALSE(GameData::Instance().RunFromMyCollection);
}

TEST(Collection, FitsEveryScreenShape) {
    for (const PlaytestOptions& shape : ScreenShapes) {
        const Profile profile;
        Playtest game(shape);
        OpenCollection(game, 0);
        LookOver(game, "collection empty");
        game.Back();
        game.Await("Main Menu");
        PassPictures(40);
        game.Press("tab_collection");
        LookOver(game, "collection");
        const std::vector<SeenItem> cells = game.Look().FindAll("picture");
        // Counts the cells level with the first one, which gives the number of columns.
        EXPECT_EQ(std::ranges::count(cells, cells.at(0).rect.y(), [](const SeenItem& cell) { return cell.rect.y(); }),
                  shape.tablet ? 6 : 3);
        game.Press("picture");
        LookOver(game, "collection sheet");
        game.Press("cancel");
        game.Press("info");
        LookOver(game, "collection info");
    }
}

} // namespace
