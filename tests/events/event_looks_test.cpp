/*
 * Walks through the event screens, awards, banner and popups in windows of several sizes, handing
 * each state to Inspect and checking what Sight finds in it. Start builds the whole interface on a
 * chosen date and gives back the event that is current then. The tests then write progress
 * straight into that event or move the date, and reopen a screen so that it meets the new state.
 * Each test runs once for every device in the list at the end.
 */
#include "events/model/seasonal_event_manager.h"
#include "events/view/popups/event_popups.h"
#include "support/test_ui.h"
#include "ui/pictures/animated_gif_image.h"

namespace {

using PopupType = LiveSeasonalEventPassport::PopupType;

class EventLooks : public testing::TestWithParam<PlaytestOptions> {
protected:
    // The date must have a current event, because the pointer is dereferenced unchecked. A second
    // call replaces the interface of the first.
    LiveSeasonalEventPassport& Start(DateTime date) {
        PlaytestOptions options = GetParam();
        options.date = date;
        ui.emplace(options);
        return *SeasonalEventManager::Instance().CurrentEvent();
    }

    // Progress 1 means solved. Writing it directly skips the game and grants no award, which
    // leaves the award to the screen that opens next.
    static void SolveLevels(LiveSeasonalEventPassport& event, int container, int count) {
        for (int level = 0; level < count; ++level) event.Progress().SaveLevelProgress({container, level}, {}, 1);
    }

    // Fits a first visit alone, when the screen opens with its two tutorial pages on top; each
    // press of the action button moves past one.
    void InspectTutorial(const QString& name) {
        ui->Inspect(name + " tutorial 1");
        ui->Press("action");
        ui->Inspect(name + " tutorial 2");
        ui->Press("action");
    }

    std::optional<TestUi> ui;
};

TEST_P(EventLooks, CardsInEveryStateAndTheirAwards) {
    LiveSeasonalEventPassport& winter = Start({2026, 12, 26, 12});
    ui->menu.OpenMenu("Awards");
    ui->Inspect("awards empty");
    EXPECT_TRUE(Sight::Take().Find("awards_empty_title"));

    SolveLevels(winter, 0, 4);
    // Levels that are begun but unfinished do not count, so the card shows 4/9 in spite of these
    // two.
    winter.Progress().SaveLevelProgress({0, 4}, {}, 0.3F);
    winter.Progress().SaveLevelProgress({0, 6}, {}, 0.7F);
    ui->menu.OpenMenu("Event Screen");
    InspectTutorial("cards");
    ui->Inspect("card open");
    EXPECT_TRUE(Sight::Take().Shows("4/9"));

    const QPointF middle(GetParam().window.width() / 2, GetParam().window.height() / 2);
    // Dragging to the left brings in the next card, which is still locked because the first has
    // unsolved levels.
    ui->Drag(middle, middle - QPointF(200, 0));
    ui->Inspect("card locked");
    ui->Press("ce_go_active");
    ui->Press("back");

    // A card that was finished but never awarded is celebrated when the screen opens.
    SolveLevels(winter, 0, 9);
    ui->Wait(1);
    ui->menu.OpenMenu("Event Screen");
    ui->Inspect("card solved");
    // Input stays blocked while the celebration plays, so a tap cannot cut it short.
    EXPECT_FALSE(Sight::Take().input);
    const auto* gif = ui->menu.CurrentScreen()->findChild<AnimatedGifImage*>();
    EXPECT_TRUE(gif && gif->isVisible() && gif->NowState() == AnimatedGifImage::State::Playing);
    ui->Wait(3);
    ui->Inspect("card reward");
    EXPECT_TRUE(Sight::Take().Shows("+3"));

    // An award alone stands in the middle of its row, as a full row does.
    ui->menu.OpenMenu("Awards");
    ui->Inspect("one award");
    const auto alone = Sight::Take().FindAll("award");
    ASSERT_EQ(alone.size(), 1);
    EXPECT_NEAR(alone[0].rect.center().x(), GetParam().window.width() / 2.0, 1);
    ui->Press("back");

    for (const int card : {1, 2}) SeasonalEventManager::Instance().SolveContainer(winter, card);
    // Months 1, 2, 3 and 4 solve containers 1, 2, 0 and 1. With the three winter cards that makes
    // seven awards.
    for (const DateTime date :
         {DateTime(2027, 1, 20), DateTime(2027, 2, 1), DateTime(2027, 3, 1), DateTime(2027, 4, 9)}) {
        ui->SetDate(date);
        SeasonalEventManager::Instance().SolveContainer(*SeasonalEventManager::Instance().CurrentEvent(),
                                                        date.Month() % 3);
    }
    ui->menu.OpenMenu("Awards");
    ui->Inspect("awards");
    EXPECT_EQ(Sight::Take().FindAll("award").size(), 7);
    ui->Press("award");
    ui->Inspect("award preview");
    ui->Press("cancel");
    ui->Press("award", 1);
    ui->Inspect("medal preview");
}

TEST_P(EventLooks, MapAndItsMedals) {
    LiveSeasonalEventPassport& trail = Start({2027, 2, 10, 12});
    ui->menu.OpenMenu("Map Screen");
    InspectTutorial("map");
    ui->Inspect("map start");

    // Five levels earn the first medal. The jump to 35 solves all that is left at once, which the
    // check after the loop confirms.
    for (const auto& [passed, words] : {std::pair{5, "liveops_map_pass_bronze"}, {35, "liveops_map_completed_text"}}) {
        // The map is left before progress is written, since it hands out medals as it opens.
        ui->Press("back");
        ui->Wait(1);
        SolveLevels(trail, 0, passed);
        ui->menu.OpenMenu("Map Screen");
        ui->Wait(2);
        ui->Inspect(Format("map medal {0}", passed));
        EXPECT_TRUE(Sight::Take().Find(words)) << words;
        ui->Press("action");
        ui->Inspect(Format("map after {0}", passed));
        EXPECT_TRUE(Sight::Take().input);
    }
    EXPECT_TRUE(trail.ContentIsCompleted());
}

TEST_P(EventLooks, TheNextLevelIsInViewInEveryLandOfEveryMap) {
    for (const auto& [date, levels] : {std::pair{DateTime(2027, 1, 20), 25}, {DateTime(2027, 3, 1), 50}}) {
        ui.reset();
        LiveSeasonalEventPassport& trail = Start(date);
        ASSERT_EQ(trail.GetLevelsCountInContainer(0), levels);
        // The tutorial, and the popups for medals not yet granted, would otherwise cover the map
        // that is being inspected.
        trail.SetTutorialShown(true);
        for (const int medal : {0, 1, 2}) SeasonalEventManager::Instance().SolveContainer(trail, medal);
        // Steps of five from 4 make the next level 5, 10 and so on up to the very last one, 25 or
        // 50.
        for (int passed = 4; passed < levels; passed += 5) {
            SolveLevels(trail, 0, passed);
            ui->menu.OpenMenu("Map Screen", true);
            ui->Inspect(Format("trail {0} at {1:00}", levels, passed));
            EXPECT_TRUE(Sight::Take().Shows(QString::number(passed + 1))) << passed;
            ui->menu.CloseCurrentScreen(true);
        }
    }
}

TEST_P(EventLooks, TheBannerAnnouncesCountsDownAndCongratulates) {
    Start({2026, 1, 1});
    // Switched off so that 30 March has no running event and the banner can announce the one that
    // starts on 1 April.
    FeatureConfig::Instance().SetState(Feature::UniversalEvents, FeatureState::AlwaysDisabled);
    GameData::Instance().SetMulticolorTutorShown(true);
    AppEvents::Instance().AbTestsInited = true;
    ui->SetDate({2027, 3, 30});
    ui->menu.OpenMenu("Main Menu");
    ui->Inspect("banner coming soon");
    EXPECT_TRUE(Sight::Take().Shows("Starts Apr 1"));
    ui->Press("banner_event");
    ui->Wait(1);
    EXPECT_TRUE(Sight::Take().Find("liveops_coming_soon_text_spring"));

    ui->SetDate({2027, 4, 28, 12});
    ui->Press("action");
    ui->Inspect("banner running");
    // Noon on the 28th is 2 days and 12 hours from the end of the 30th; once a moment has passed,
    // the hours are cut down to 11.
    EXPECT_TRUE(Sight::Take().Shows("2d 11h"));

    ui->Press("awards");
    // The cards are solved while another screen covers the start screen, so the congratulations
    // have to come on the way back.
    for (const int card : {0, 1, 2})
        SeasonalEventManager::Instance().SolveContainer(*SeasonalEventManager::Instance().CurrentEvent(), card);
    ui->Press("back");
    ui->Wait(2);
    EXPECT_TRUE(Sight::Take().Find("ce_congratulations_text"));
    ui->Press("action");
    ui->Inspect("banner completed");
    EXPECT_TRUE(Sight::Take().Find("ce_completed"));
}

TEST_P(EventLooks, EveryNotice) {
    LiveSeasonalEventPassport& spring = Start({2027, 4, 10, 12});
    spring.SetTutorialShown(true);
    ui->menu.OpenMenu("Event Screen");
    ui->Inspect("spring");
    for (const PopupType type : {PopupType::StartEvent, PopupType::Reminder, PopupType::EventIsOver,
                                 PopupType::EventIsOverNextTime, PopupType::ComingSoon, PopupType::Congratulations}) {
        EventPopups::OpenPopup(spring, type);
        ui->Inspect(Format("notice {0}", type));
        ui->Press(type == PopupType::Reminder ? "cancel" : "action");
    }

    QStringList answers;
    for (const Json& answer : ui->Events("ge_screen_shown"))
        answers << answer["type"].get<QString>() + ' ' + answer["action"].get<QString>();
    // Each notice reports one answer, in the order of opening. The reminder is the one that is
    // declined, hence "later".
    EXPECT_THAT(answers,
                testing::ElementsAre("g_event_start_event play", "g_event_reminder later", "g_event_time_over ok",
                                     "g_event_next_time ok", "g_event_coming_soon ok", "g_event_congratulations ok"));
}

// The width names each variant, and the names must differ, so a new device needs a width that is
// not yet in the list.
INSTANTIATE_TEST_SUITE_P(Devices, EventLooks,
                         testing::Values(PlaytestOptions{}, PlaytestOptions{.window = {750, 1000}, .tablet = true},
                                         PlaytestOptions{.window = {1200, 800}, .tablet = true},
                                         PlaytestOptions{.window = {450, 800}}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.window.width()); });

} // namespace
