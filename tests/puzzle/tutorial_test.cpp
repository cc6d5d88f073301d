/*
 * Plays the tutorial as a pupil would and checks that each step waits for the right move, that the
 * script can be skipped, jumped through or replaced, and that it ends in the right place. The
 * pupil opens it from the settings in the middle of a game, so the tests can also see that this
 * game goes on untouched. Progress is a point, with the level in x and the step in y. Reading a
 * message waits for the step to arrive, which has to happen before its board is touched.
 */
#include <QQmlListReference>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/templates.h"
#include "experiments/feature_config.h"
#include "marketing/marketing.h"
#include "puzzle/tutorial/game_tutorial.h"
#include "state/game_data.h"
#include "support/board_player.h"
#include "support/level_shortcut.h"
#include "support/printers.h"
#include "support/profile.h"
#include "ui/menu_controller.h"

namespace {

// The keys are also the parameters of the test suite below, so a name added there needs an entry
// here, or the lookup throws.
const std::map<QString, PlaytestOptions> Devices = {
    {"phone", {}},
    {"portrait", {.window = {768, 1024}, .tablet = true}},
    {"landscape", {.window = {1024, 768}, .tablet = true}},
};

// A player who has opened the tutorial from the settings, in the middle of a game.
struct Pupil : Profile, Playtest {
    // The profile is the first base, so it exists before the game starts and is destroyed after
    // it. The two marks made here are what later shows that the interrupted game was kept.
    explicit Pupil(const PlaytestOptions& options = {}) : Playtest(options), _width(options.window.width()) {
        OpenLevel(*this, 5);
        BoardPlayer(*this).MarkSome(2);
        for (const char* control : {"settings", "settings_how_to_play", "settings_htp_start"}) Press(control);
        Await("Tutorial");
    }

    // Waits for the step's message and for its board. With PELMORA_SHOTS it saves a picture in that folder.
    void Read(const QString& message) {
        // Throws instead of recording a failure, because the moves that follow make no sense on
        // another step.
        if (!WaitUntil([&] { return Look().Find(message) != nullptr; }, 3))
            throw std::runtime_error("The tutorial did not come to " + message.toStdString());
        Wait(1.3);
        // Makes every step that is read a check of the text layout on that device as well.
        for (const SeenItem& item : Look().items) EXPECT_FALSE(item.overflows) << qPrintable(item.text);
        if (const QString folder = qEnvironmentVariable("PELMORA_SHOTS"); !folder.isEmpty())
            Screenshot().save(Format("{0}/Tutorial {1} {2:00}.png", folder, _width, Place().y()));
    }

    // The place is stored first, so it is already there when the screen is released.
    void JumpTo(QPoint place) {
        GameData::Instance().SetTutorialProgress(place);
        MenuController::Instance().CurrentScreen()->SetBlocked(false);
    }

    // Puts a level of these steps, written in QML, in the script's place.
    void Follow(const QByteArray& steps) {
        // The level is created in the lesson's own context, so the steps can use what the script
        // can.
        QQmlComponent component(Templates::Instance().QmlEngine());
        component.setData("import QtQuick; import Pelmora.Puzzle; TutorialLevel { " + steps + " }", {});
        QObject* level = component.create(qmlContext(&Lesson()));
        if (!level) throw std::runtime_error(component.errorString().toStdString());
        // The lesson becomes the owner, so the level lives on after this call and is freed
        // together with the lesson.
        level->setParent(&Lesson());
        const QQmlListReference script(&Lesson(), "levelsData");
        script.clear();
        script.append(level);
        JumpTo({0, 0});
    }

    // Searches the current screen by type and dereferences the result, so the tutorial has to be
    // the screen on top.
    static GameTutorial& Lesson() { return *MenuController::Instance().CurrentScreen()->findChild<GameTutorial*>(); }

    void TapCells(std::initializer_list<QPoint> cells) {
        // Looks at the board again for each tap, since a move may end the step and shift the
        // cells.
        for (const QPoint cell : cells) Tap(Look().board->Centre(cell));
    }
    void Stroke(QPoint from, QPoint to) { Drag(Look().board->Centre(from), Look().board->Centre(to)); }
    // The rows from top to bottom with a slash between them, as in "OOOOO/OxOxO".
    QString Cells() const { return Look().board->cells.join('/'); }
    static QPoint Place() { return GameData::Instance().TutorialProgress(); }

private:
    int _width;
};

class TutorialOn : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(TutorialOn, IsPlayedFromTheSettingsToItsEnd) {
    Pupil pupil(Devices.at(GetParam()));
    // Remembered to show at the end that the tutorial's hints were free and that it did not count
    // as progress.
    const int coins = GameData::Instance().CoinsAmount();
    const int hints = GameData::Instance().BonusHints();
    const int progress = GameData::Instance().Progress();

    pupil.Read("tutor_welcome");
    EXPECT_EQ(pupil.Look().screens, QStringList({"Main Menu", "Tutorial"}));
    pupil.Press("action");

    pupil.Read("tutor_number");
    pupil.TapCells({{0, 0}});
    EXPECT_EQ(Pupil::Place(), QPoint(0, 1)) << "too early for a tap to count";
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Cells() == "OOOOO"; })) << "the hand draws the row";
    pupil.Press("tutor_tap_to_continue");

    pupil.Read("tutor_tap");
    // The first tap is outside the highlight and the second inside it, so one mark appears.
    pupil.TapCells({{3, 0}, {0, 0}});
    EXPECT_EQ(pupil.Cells(), "O????") << "only the highlight takes a move";
    pupil.Read("tutor_drag");
    pupil.Stroke({0, 0}, {4, 0});
    pupil.Wait(1.9);
    EXPECT_EQ(pupil.Cells(), "OOOOO") << "the new row is still on its way";
    pupil.Read("tutor_gaps");
    pupil.TapCells({{0, 1}, {2, 1}, {4, 1}});

    pupil.Read("tutor_choose_cross");
    pupil.Press("mode");
    pupil.Read("tutor_cross");
    pupil.TapCells({{3, 1}});
    EXPECT_EQ(pupil.Cells(), "OOOOO/OxOxO");
    pupil.Read("tutor_choose_square");
    pupil.Press("mode");
    pupil.Read("tutor_two_runs");
    // The middle cell is tapped as well, but the finished row reads "OOxOO": it ends as a cross
    // although the square is chosen.
    pupil.TapCells({{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}});
    pupil.Read("tutor_no_guessing");
    pupil.Press("action");

    pupil.Read("tutor_columns");
    pupil.Wait(1);
    pupil.TapCells({{0, 3}});
    EXPECT_EQ(pupil.Look().board->At({0, 3}), '?') << "the wrong tool does nothing";
    pupil.Press("mode");
    pupil.Stroke({0, 3}, {0, 4});
    pupil.Stroke({4, 3}, {4, 4});
    pupil.Read("tutor_one_place");
    // This stroke leaves marks although the mode button was last pressed for the cross, so the
    // tool has gone back to the square by now.
    pupil.Stroke({1, 3}, {3, 3});

    pupil.Read("tutor_hint_button");
    pupil.Press("hint");
    // The second press must not undo the first: the three taps below still count as hints and give
    // "OxO" in the middle of the last row.
    pupil.Press("hint");
    pupil.Read("tutor_use_hint");
    pupil.TapCells({{1, 4}, {2, 4}, {3, 4}});
    EXPECT_EQ(pupil.Cells(), "OOOOO/OxOxO/OOxOO/xOOOx/xOxOx");
    EXPECT_EQ(GameData::Instance().CoinsAmount(), coins);
    EXPECT_EQ(GameData::Instance().BonusHints(), hints);
    pupil.Read("tutor_hearts");
    pupil.Press("tutor_hearts");

    pupil.Read("tutor_first_picture");
    BoardPlayer player(pupil);
    // One mistake more than the three hearts of a normal game, and the picture can still be
    // solved.
    for (int mistake = 0; mistake < 4; ++mistake) player.MakeMistake();
    player.Solve();
    EXPECT_FALSE(GameData::Instance().HasTutorial());
    pupil.Await("Win Screen");
    // One event for each step of the first level, from 0 to 15.
    EXPECT_EQ(pupil.Events("g_howtoplay").size(), 16U);

    pupil.Press("continue");
    pupil.Await("Game");
    EXPECT_EQ(pupil.Look().board->Count('O'), 2) << "the interrupted game goes on";
    EXPECT_EQ(GameData::Instance().Progress(), progress);
    pupil.Back();
    pupil.Await("Main Menu");
    // The tutorial must not be left lying under the menu.
    EXPECT_EQ(pupil.Look().screens.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, TutorialOn, testing::Values("phone", "portrait", "landscape"),
                         [](const auto& device) { return device.param; });

TEST(Tutorial, IgnoresTheBackKeyAndCanBeSkipped) {
    Pupil pupil;
    pupil.Press("action");
    pupil.Back();
    pupil.Wait(4.5);
    ASSERT_EQ(pupil.Look().Top(), "Tutorial");

    // In this step the touch on the button also asks for the next step, which must not load any more.
    pupil.Press("skip");
    pupil.Await("Main Menu");
    // Skipping counts the first level as done and moves on to the next. The two events are from
    // the two steps that were shown, so a third was never loaded.
    EXPECT_EQ(Pupil::Place(), QPoint(1, 0));
    EXPECT_EQ(pupil.Events("g_howtoplay").size(), 2U);
    EXPECT_EQ(pupil.Events("g_howtoplay_skip").size(), 1U);
}

TEST(Tutorial, APlaceBeyondTheScriptIsClampedAndAResetGoesBackALevel) {
    Pupil pupil;
    // The first level has no step 99, so its last one is shown.
    pupil.JumpTo({0, 99});
    pupil.Read("tutor_first_picture");
    pupil.JumpTo({2, 0});
    pupil.Read("tutor_second_picture");
    // The reset comes straight after the jump to the second level and leads to the first step of
    // the first.
    pupil.JumpTo({1, 0});
    Pupil::Lesson().ResetTutor();
    pupil.Read("tutor_welcome");
}

TEST(Tutorial, AStepThatEndsWhileItsRowIsAddedLeavesTheNextBoardAlone) {
    Pupil pupil;
    pupil.JumpTo({0, 8});
    // Comes without a wait, while the step before is still adding its row. If that went on, the
    // next board would get a row too many.
    pupil.JumpTo({0, 9});
    pupil.Press("action");
    pupil.Read("tutor_columns");
    EXPECT_EQ(pupil.Look().board->Size(), QSize(5, 5));
}

TEST(Tutorial, AFreeStepTakesMovesOnItsModifiedBoardButNoHintAndDoesNotEnd) {
    Pupil pupil;
    // Both modificator areas reach beyond the board of 5 by 1 and take effect on the part inside.
    // The second leaves its cell open, but no longer solid.
    pupil.Follow(R"(TutorialStep {
        text: "tutor_tap"; showHints: true; gridSize: Qt.size(5, 1); gridState: "..:::"; mode: TutorialStep.UseAllHints
        GridModificator { area: Qt.rect(0, 0, 1, 9); action: GridModificator.SetMarked }
        GridModificator { area: Qt.rect(4, 0, 9, 1); action: GridModificator.SetCrossButUnmark }
    })");
    pupil.Read("tutor_tap");
    EXPECT_EQ(pupil.Cells(), "O????");
    EXPECT_EQ(pupil.Look().board->rows.at(0).size(), 2U) << "the runs are 1 and 2";
    EXPECT_FALSE(Pupil::Lesson().Model().GetCell({4, 0}).isSolid);

    // The button is found through the lesson's property and touched at a point inside it, since
    // the step shows hints but must not enter the hint mode.
    pupil.Tap(Pupil::Lesson().property("hintButton").value<QQuickItem*>()->mapToScene({50, 50}));
    EXPECT_FALSE(Pupil::Lesson().Hints().IsHintMode());
    pupil.TapCells({{2, 0}, {3, 0}});
    pupil.Wait(2);
    // The marks make the runs 1 and 2, so the row is solved. The two cells between and after them
    // may be open or crossed.
    EXPECT_TRUE(pupil.Cells().contains(QRegularExpression("^O.OO.$"))) << qPrintable(pupil.Cells());
    EXPECT_EQ(Pupil::Place(), QPoint(0, 0));
}

TEST(Tutorial, AScriptCanPlayTheMessageAndTheNewRowAgain) {
    Pupil pupil;
    pupil.Follow(R"(TutorialStep { text: "tutor_tap"; gridSize: Qt.size(5, 1) })");
    pupil.Read("tutor_tap");
    Pupil::Lesson().AnimateAdvice();
    pupil.Wait(0.4);
    EXPECT_FALSE(pupil.Look().Find("tutor_tap"));
    pupil.Read("tutor_tap");

    const QRectF before = pupil.Look().board->rect;
    // A line of pixels below the board, where an added row would appear. For a board 100 high that
    // ends at 300, this is 370.
    const int y = int(before.bottom() + before.height() * 0.7);
    // The pixel near the left edge gives the background, and any other colour across the board's
    // width means that something is drawn there.
    const auto rowShows = [&] {
        const QImage shot = pupil.Screenshot();
        for (int x = int(before.left()); x < before.right(); ++x)
            if (shot.pixel(x, y) != shot.pixel(1, y)) return true;
        return false;
    };
    Pupil::Lesson().AnimateGridExpandRow();
    pupil.Wait(1.7);
    EXPECT_LT(pupil.Look().board->rect.y(), before.y());
    EXPECT_TRUE(rowShows());
    // After 1.9 seconds in all the animation is over, and the board is back exactly where it was.
    pupil.Wait(0.2);
    EXPECT_EQ(pupil.Look().board->rect, before);
}

TEST(Tutorial, ItsLongFormEndsWithAMessageAndItsWinRepeatsNoGift) {
    Pupil pupil;
    FeatureConfig::Instance().SetState(Feature::TutorialLong, FeatureState::AlwaysEnabled);
    Marketing::Instance().data.SetValue(Marketing::EvLevelFinished, 5);
    pupil.JumpTo({0, 15});
    pupil.Read("tutor_first_picture");
    BoardPlayer(pupil).Solve();
    pupil.Await("Tutorial Message");
    EXPECT_TRUE(pupil.Look().Find("one_line_tutor_complete"));
    pupil.Press("action");
    // Leaves time for another screen to open over the win screen. None may, and the coins must
    // hold no second gift.
    pupil.Wait(6);
    EXPECT_EQ(pupil.Look().Top(), "Win Screen");
    EXPECT_EQ(GameData::Instance().CoinsAmount(), 205);
}

TEST(Tutorial, WithSeveralDifficultiesItLeadsToTheStartScreenOrInItsLongFormToPractice) {
    for (const bool isLong : {false, true}) {
        // Made anew in each round, so the second starts with a fresh profile and game.
        Pupil pupil;
        GameData::Instance().OfferedDifficulties = {Difficulty::easy, Difficulty::hard};
        FeatureConfig::Instance().SetState(Feature::TutorialLong,
                                           isLong ? FeatureState::AlwaysEnabled : FeatureState::Configurable);
        pupil.JumpTo({0, 15});
        pupil.Read("tutor_first_picture");
        BoardPlayer(pupil).Solve();
        if (isLong) {
            pupil.Await("Tutorial Message");
            pupil.Press("action");
            pupil.Press("start_screen_learn_more");
            pupil.Await("Game");
            EXPECT_TRUE(GameData::Instance().IsBasic());
        } else {
            // The short form passes through the win screen first, while the long form shows its
            // message directly and goes on to a practice game.
            pupil.Await("Win Screen");
            pupil.Wait(0.5);
            pupil.Press("win_screen_finish_tutor");
            pupil.Await("Tutorial Message");
            EXPECT_TRUE(pupil.Look().Find("tutorial_step_12"));
        }
        EXPECT_FALSE(pupil.Look().screens.contains("Tutorial"));
    }
}
