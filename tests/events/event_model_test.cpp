/*
 * Tests the rules of events without any screens: when an event is announced, runs and expires,
 * which one is current, what solving a container grants, and how progress and awards are stored.
 * Launch starts the app on a fixed date with a remote configuration, and because the profile
 * outlives it, a second Launch acts as a restart with the saved data. Events come either from the
 * game's own catalog through Manager, or from small catalogs that Dated and Catalog build in
 * memory. Much depends on the order of dates, since asking for an event's state can activate it
 * and fix its expiry.
 */
#include <QImageReader>

#include "app/app.h"
#include "engine/frame/clock.h"
#include "engine/io/files.h"
#include "engine/items/svg_image.h"
#include "events/model/event_level_info.h"
#include "events/model/obsolete_seasonal_event_passport.h"
#include "events/model/seasonal_event_manager.h"
#include "picture/picture_data.h"
#include "playtest/player.h"
#include "support/profile.h"
#include "support/test_bridges.h"

namespace {

using enum LiveSeasonalEventPassport::EventState;
using testing::ElementsAre;

// The game's objects with the content open, and no screens.
class EventModel : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    // The player goes before the app it drives, and the configuration is written before the new
    // app can read it. The flag set at the end matters: until it is set, events have no state.
    void Launch(const Json& remote = Json::object()) {
        _player.reset();
        _app.reset();
        profile.WriteConfig({{"remote", remote}});
        _app.emplace(AppOptions{.engine = {.now = DateTime(2026, 12, 26, 12)}});
        _player.emplace();
        PMDataLoader::Instance().Initialize(LocalizationManager::Init);
        _player->WaitForIo(LocalizationManager::IsInited);
        AppEvents::Instance().AbTestsInited = true;
    }

    void SetDate(DateTime now) { _player->SetDate(now); }
    static SeasonalEventManager& Manager() { return SeasonalEventManager::Instance(); }

    // Throws instead of returning null, so a date without an event fails the test with that date
    // in the message.
    LiveSeasonalEventPassport& CurrentOn(DateTime now) {
        SetDate(now);
        LiveSeasonalEventPassport* event = Manager().CurrentEvent();
        if (!event) throw std::runtime_error("There is no event on " + now.ToIso().toStdString());
        return *event;
    }

    // Announced on 1 December 2030, running from the 5th to the 20th, with one card and a corridor of ten days.
    static Json Listed(const Json& changes = Json::object()) {
        Json event = Json::parse(R"({"id": "test", "coming_soon": [2030, 12, 1], "start": [2030, 12, 5],
            "end": [2030, 12, 20], "completion": [1, 1, 1], "corridor_days": 10, "after_expiration": {"days": 2},
            "cards": [{"image": "a", "size": 1, "difficulties": ["easy"]}]})");
        // A merge patch replaces arrays whole, so a change to the cards or a date must give the
        // complete list.
        event.merge_patch(changes);
        return event;
    }

    EventCatalog& Catalog(Json listing) {
        listing["map_events"] = {{"id", "maps"}};
        // The list keeps each catalog at its address, so references handed out earlier stay valid
        // when a test adds another.
        return _catalogs.emplace_back(EventCatalog::FromJson(listing));
    }

    SeasonalEventPassport& Dated(const Json& changes = Json::object()) {
        // The cast throws for an entry of another kind, such as one marked obsolete; tests of
        // those go through Catalog.
        return dynamic_cast<SeasonalEventPassport&>(*Catalog({{"events", Json::array({Listed(changes)})}}).Events[0]);
    }

    // Noon makes the hours in the expected expiry dates predictable.
    auto StateOn(int dayOfDecember, LiveSeasonalEventPassport& event) {
        SetDate({2030, 12, dayOfDecember, 12});
        return event.State();
    }

    // Three levels and three medals, one medal per level. The rule for x names pictures that do
    // not exist, which gives the tests a level that cannot be loaded.
    static Json MapEvent(int id, const char* dates, const char* awards = "b:1;s,uh_30:2;g,uh_60:3") {
        return {{"settings", fmt::format("id:{};{}", id, dates)},
                {"levels_rules", "e:0:1;dh:5:1;x:0:1"},
                {"levels_pattern", "e,dh,x;3"},
                {"awards", awards}};
    }

    Profile profile;

private:
    // Members are destroyed in reverse order: first the catalogs, then the player, the app, and
    // last the profile that they write to.
    std::optional<App> _app;
    std::optional<Player> _player;
    std::list<EventCatalog> _catalogs;
};

TEST_F(EventModel, AnEarlyPlayerIsToldWaitsAndGetsTheCorridor) {
    SeasonalEventPassport& event = Dated();
    AppEvents::Instance().AbTestsInited = false;
    EXPECT_EQ(StateOn(3, event), None);
    AppEvents::Instance().AbTestsInited = true;
    EXPECT_EQ(StateOn(3, event), ComingSoon);
    // The first sight of the running event fixes its expiry: noon on the 6th plus a corridor of
    // ten days is noon on the 16th, and that moment itself still counts as active.
    EXPECT_EQ(StateOn(6, event), Active);
    EXPECT_EQ(StateOn(16, event), Active);
    EXPECT_EQ(event.ExpirationDate(), DateTime(2030, 12, 16, 12));
    EXPECT_EQ(StateOn(17, event), Expired);
    EXPECT_TRUE(event.ShouldShowPopupIsOver());
    EXPECT_EQ(StateOn(10, event), Expired) << "turning the clock back revives nothing";
    // The notice that the event is over is due for the two days of after_expiration, so from noon
    // on the 16th until noon on the 18th.
    SetDate({2030, 12, 19});
    EXPECT_FALSE(event.ShouldShowPopupIsOver());

    const Json stored = Prefs::Instance().GetJson("seasonal_event_data_test").value();
    EXPECT_EQ(stored["is_activated"], "1");
    // Flags are stored as "1" and the date as JSON text inside a string, hence the quote at its
    // beginning. Saved games hold this form, so it must not change.
    EXPECT_THAT(stored["expiration_date"].get<std::string>(), testing::StartsWith("\"2030-12-16T12:00:00"));
}

TEST_F(EventModel, ALatePlayerKeepsTheCorridorUntilEveryCardIsSolved) {
    SeasonalEventPassport& event = Dated();
    EXPECT_EQ(StateOn(15, event), Active);
    // First seen on the 15th, the event has a corridor to the 25th, which outlasts its listed end
    // on the 20th. Solving the only card after that end closes it at once, with no notice.
    EXPECT_EQ(StateOn(22, event), Active);
    Manager().SolveContainer(event, 0);
    EXPECT_EQ(event.State(), Expired);
    EXPECT_FALSE(event.EventIsOverPopupEnabled());

    // Stored state is kept by id, so each further event in a test needs an id of its own.
    SeasonalEventPassport& fixed = Dated({{"id", "fixed"}, {"corridor", false}});
    EXPECT_EQ(StateOn(15, fixed), Active);
    // The listed end is the first moment outside the event, so without a corridor noon on the 20th
    // is already too late.
    EXPECT_EQ(StateOn(20, fixed), Expired);
    EXPECT_TRUE(fixed.ShouldShowPopupIsOver());
    // An event that was never active before its end has no state at all, rather than an expired
    // one.
    EXPECT_EQ(StateOn(21, Dated({{"id", "missed"}})), None);
}

TEST_F(EventModel, TheRemoteSwitchHidesDatedEventsWithoutEndingThem) {
    EXPECT_EQ(Manager().CurrentEvent()->State(), Active);
    Launch({{"seasonal_availability", 0}});
    EXPECT_FALSE(Manager().HasRunningEvent());
    Launch();
    EXPECT_EQ(Manager().CurrentEvent()->State(), Active);
}

TEST_F(EventModel, TheDifficultyTestChoosesCardsAndLevels) {
    const Json easier = Json::parse(R"([{"suffix": "_easy", "cards": [{"image": "b"}]}])");
    SeasonalEventPassport& event = Dated({{"difficulty_test", true}, {"alt_cards", easier}});
    // Container and level are counted from 1 in the hash: {1, 2} gives 2 and 3, with the second
    // argument between them.
    EXPECT_EQ(event.GetHash({1, 2}, 1), "PMG/4/test/2/1/3");
    // The group is looked up at each call, so the event made earlier switches to the suffix and
    // the other cards at once.
    ABTest<AB::ab_liveops_difficulty_new>::SetGroup(AB::ab_liveops_difficulty_new::ab_liveops_easy_new);
    EXPECT_EQ(event.GetHash({1, 2}, 2), "PMG/4/test_easy/2/2/3");
    EXPECT_EQ(event.GetFinalImage(0), "b");
}

TEST_F(EventModel, StartAndObsoleteEvents) {
    EventCatalog& catalog =
        Catalog({{"start_event", Listed()}, {"events", Json::array({Listed({{"id", "old"}, {"obsolete", true}})})}});
    StartSeasonalEventPassport& start = *catalog.StartEvent;
    EXPECT_EQ(StateOn(1, start), Active);
    EXPECT_EQ(start.StartDate(), DateTime(2030, 12, 1, 12));
    start.OnSessionStart();
    EXPECT_EQ(Prefs::Instance().GetJson("seasonal_event_data_test").value()["session_number"], "1");
    EXPECT_TRUE(start.StartPopupEnabled());
    // The start event runs from the moment it is first seen. Exactly ten days later it has
    // expired, whereas a dated event is still active at that point of its corridor.
    EXPECT_EQ(StateOn(11, start), Expired);

    const ErrorWatch log;
    EXPECT_EQ(catalog.Events[0]->GetFinalImage(0), "a");
    EXPECT_EQ(catalog.Events[0]->GetFinalImage(1), "");
    EXPECT_EQ(log.Count("Couldn't find the card."), 1);
}

TEST_F(EventModel, ACopyOfAnotherKindSharesTheProgressOfItsSource) {
    SeasonalEventPassport& event = Dated({{"prefix", "frost"}});
    const auto retired = BaseSeasonalEventPassport::CopyBase<ObsoleteSeasonalEventPassport>(event, event.Cards());
    EXPECT_EQ(retired->TitleKeyAw(), "liveops_awards_events_frost");
    EXPECT_FALSE(retired->Progress().HasProgress());
    Manager().SolveContainer(event, 0);
    EXPECT_TRUE(retired->GetContainerIsSolved(0));
    // The copy reads the same progress, so a card awarded through the source must not be awarded
    // again through the copy.
    EXPECT_FALSE(Manager().AchieveSeasonalAward(*retired, 0));
}

TEST_F(EventModel, TheReminderIsDueOnceADayAndOnboardingGoesStepByStep) {
    LiveSeasonalEventPassport& event = *Manager().CurrentEvent();
    // Showing the start popup also counts as that day's reminder, so the first reminder falls due
    // on the next day.
    event.SetStartPopupShown(true);
    EXPECT_TRUE(event.ReminderPopupTodayShown());
    SetDate({2026, 12, 27});
    EXPECT_FALSE(event.ReminderPopupTodayShown());

    std::vector<bool> taken;
    for (const int step : {1, 1, 2, 4, 3, 1}) taken.push_back(event.OnBoardingStep(step));
    // Repeating step 1 is refused. Jumping to 4 breaks the sequence, so 3 is refused as well, and
    // 1 begins it anew. The three accepted steps are the ones reported.
    EXPECT_THAT(taken, ElementsAre(true, false, true, false, false, true));
    EXPECT_EQ(profile.Events("g_event_onboarding").size(), 3);
}

TEST_F(EventModel, NotificationsKeepOutOfTheNightAndSpareWhoHasFinished) {
    // The end is midnight on the 20th. "late" falls at 23:30 on the 18th and moves to 18:00 that
    // day. "early" falls at 07:00 on the 8th and moves to 20:00 the evening before. "exact" loses
    // its seconds, and the last two are dropped as past or beyond the end.
    SeasonalEventPassport& event = Dated({{"corridor", false}, {"notifications", Json::parse(R"([
        {"title": "late", "body": "", "before_expiration": {"days": 1, "minutes": 30}, "hour": 18},
        {"title": "early", "body": "", "after_start": {"days": 3, "hours": 7}, "hour": 20, "previous_day": true},
        {"title": "exact", "body": "", "at": [2030, 12, 9, 14, 37, 50], "for_all": true},
        {"title": "past", "body": "", "at": [2030, 12, 2, 12]},
        {"title": "after the end", "body": "", "at": [2030, 12, 20, 12]}])")}});
    const auto planned = [&] {
        QStringList lines;
        for (const auto& note : event.GetNotifications()) lines << note.Title + ' ' + note.FireTime.ToIso().mid(8, 11);
        return lines;
    };
    SetDate({2030, 12, 3});
    // Before the event is active it has no expiry to count back from, so "late" is missing until
    // the 6th.
    EXPECT_THAT(planned(), ElementsAre("early 07T20:00:00", "exact 09T14:37:00"));
    SetDate({2030, 12, 6});
    EXPECT_THAT(planned(), ElementsAre("late 18T18:00:00", "early 07T20:00:00", "exact 09T14:37:00"));
    Manager().SolveContainer(event, 0);
    // With every card solved, the note marked for_all is the one that remains.
    EXPECT_THAT(planned(), ElementsAre("exact 09T14:37:00"));
}

TEST_F(EventModel, SavedGamesKeepTheirFormatAndSurviveDamage) {
    Prefs& prefs = Prefs::Instance();
    PelmoraSavegames saves("a");
    // A level that was never started reads as -1, which keeps it apart from one with progress 0.
    EXPECT_EQ(saves.GetLevelProgress({0, 3}), -1);
    EXPECT_EQ(prefs.GetString("SG_PROGRES_a"), R"({"startedLevels":{}})");
    saves.SaveLevelProgress({0, 3}, "board", 0.5);
    saves.SaveLevelProgress({2, -1}, "board", 1);
    // The odd spellings belong to the stored format; correcting them would cut players off from
    // their saves. Full progress drops the board, as there is nothing left to resume.
    EXPECT_EQ(prefs.GetString("SG_PROGRES_a").toStdString(),
              R"j({"startedLevels":{"(0, 3)":{"progress":0.5,"attepmts":0,"savedData":"board"},)j"
              R"j("(2, -1)":{"progress":1.0,"attepmts":0,"savedData":null}}})j");

    // The flag says whether the old text is kept under a second key. An empty or null save counts
    // as new, while cut-off text or a wrong type counts as damage.
    const std::pair<QString, bool> stored[]{{"{}", false},
                                            {R"({"startedLevels":null})", false},
                                            {"{\"sta", true},
                                            {"[1]", true},
                                            {R"({"startedLevels":4})", true}};
    for (int i = 0; const auto& [text, keptAside] : stored) {
        const LogWatch log;
        const QString id = QString::number(i++);
        prefs.SetString("SG_PROGRES_" + id, text);
        PelmoraSavegames(id).SaveLevelProgress({0, 0}, "board", 0.5);
        // A second object reads the level back, which shows that it was stored and not just
        // remembered.
        EXPECT_EQ(PelmoraSavegames(id).GetLevelSaveGame({0, 0}), "board") << qPrintable(text);
        EXPECT_EQ(prefs.GetString("SG_PROGRES_" + id + "_damaged"), keptAside ? text : "");
    }
}

TEST_F(EventModel, TheCurrentEventIsChosenByPrecedence) {
    // The two January trails overlap each other and the winter event, so that precedence has to
    // decide. The empty entry must not disturb the others.
    Launch({{"seasonals",
             {MapEvent(1, "s:01012027;e:20012027"), MapEvent(2, "s:01012027;e:25012027"), Json::object(),
              MapEvent(3, "s:01032027;e:02032027")}}});
    EXPECT_EQ(CurrentOn({2026, 12, 1}).EventId(), "winter") << "the next to begin";
    EXPECT_FALSE(Manager().HasRunningEvent());
    EXPECT_EQ(CurrentOn({2026, 12, 10}).State(), ComingSoon);
    EXPECT_EQ(CurrentOn({2027, 1, 5}).EventId(), "winter") << "the first that runs";
    LiveSeasonalEventPassport& ended = CurrentOn({2027, 1, 12});
    EXPECT_EQ(ended.EventId(), "winter") << "its end is still to be announced";
    ended.SetEventIsOverPopupShown(true);
    EXPECT_EQ(Manager().CurrentEvent()->EventId(), "trail:1");
    EXPECT_EQ(CurrentOn({2027, 2, 1}).EventId(), "trail:2") << "the last to have ended";
    EXPECT_EQ(CurrentOn({2027, 3, 2, 23}).ProgressKey(), "trail_index_3");
}

TEST_F(EventModel, AnAwardAndItsHintsAreGrantedTogetherAndOnce) {
    const int hints = GameData::Instance().BonusHints();
    EXPECT_EQ(Manager().SolveContainer(*Manager().CurrentEvent(), 0).HintsCount, 3);
    Launch();
    // After the restart the same card grants nothing, while the three hints from before are still
    // there.
    EXPECT_EQ(Manager().SolveContainer(*Manager().CurrentEvent(), 0).HintsCount, 0);
    EXPECT_EQ(GameData::Instance().BonusHints(), hints + 3);
    EXPECT_EQ(GameData::Instance().NewAwards(), 1);
    EXPECT_EQ(profile.Events("add_award").size(), 1);

    LiveSeasonalEventPassport& trail = CurrentOn({2027, 2, 1, 12});
    Manager().SolveContainer(trail, 0);
    SetDate({2027, 2, 1, 12, 5});
    Manager().SolveContainer(trail, 1);
    // The first medal's 15 minutes run to 12:15. The second, granted at 12:05, adds its 30 to that
    // end and not to the present time.
    EXPECT_EQ(GameData::Instance().UnlimitedHintsEnd(), DateTime(2027, 2, 1, 12, 45)) << "a grant extends the last";

    const auto awards = Manager().GetSeasonalAwards();
    // Three grants make two awards, because a map is listed with its latest medal alone.
    ASSERT_EQ(awards.size(), 2);
    EXPECT_EQ(awards[0].Level, 0);
    EXPECT_EQ(awards[1].Image, "events/medals/set_2_s");
    EXPECT_EQ(awards[1].EventName, "liveops_awards_map_clock");
}

TEST_F(EventModel, OlderAwardsAreReadInEitherSpellingOrMadeFromSolvedCards) {
    // Level -1 stands for the container as a whole. A solved card without a stored award gets one
    // with a fixed early date.
    Manager().CurrentEvent()->Progress().SaveLevelProgress({1, -1}, {}, 1);
    ASSERT_EQ(Manager().GetSeasonalAwards().size(), 1);
    EXPECT_EQ(Manager().GetSeasonalAwards()[0].Date, DateTime(2019, 1, 1));

    // The first and the last entry survive. The others name an unknown event or a card outside the
    // range 0 to 2.
    Prefs::Instance().SetString("_data__se_awards", R"([{"_eventId": "spring", "_cardNum": 2, "_date": "2027-04-02"},
        {"EventId": "gone"}, {"EventId": "winter", "CardNum": 3}, {"EventId": "winter", "CardNum": -1},
        {"EventId": "winter", "CardNum": 1}])");
    Launch();
    const auto awards = Manager().GetSeasonalAwards();
    ASSERT_EQ(awards.size(), 2);
    EXPECT_EQ(awards[0].Date, DateTime(2027, 4, 2));
    EXPECT_EQ(awards[1].Image, "events/winter/fireside");
}

TEST_F(EventModel, ARemoteMapTakesExistingLevelsAndNeverNamesAPath) {
    Launch({{"seasonals", {MapEvent(20, "s:01022027;e:02022027", "s:1;../../icons/back:2")}}});
    LiveSeasonalEventPassport& map = CurrentOn({2027, 2, 1, 12});
    EXPECT_EQ(map.GetLevelData({0, 0})->size, QSize(10, 10));
    EXPECT_EQ(map.GetLevelData({0, 1})->size, QSize(15, 15));
    // In turn: a level whose picture does not exist, one past the end, a negative one, and one in
    // a container that the map lacks.
    for (const QPoint nowhere : {QPoint(0, 2), QPoint(0, 3), QPoint(0, -1), QPoint(1, 0)})
        EXPECT_FALSE(EventLevelInfo::Load(nowhere, map));
    EXPECT_FALSE(GameData::Instance().IsSeasonalEvent());
    EXPECT_EQ(map.GetFinalImage(0), "events/medals/set_2_s");
    // An award name that is not known gives no image, so remote text never becomes part of a file
    // path.
    EXPECT_EQ(map.GetFinalImage(1), "");
    EXPECT_EQ(map.TitleKeyAw(), "liveops_awards_map_globe");
}

void ExpectComplete(const LiveSeasonalEventPassport& event) {
    SCOPED_TRACE(event.EventId().toStdString());
    for (const QString& key : {event.TitleKey(), event.TitleKeyAw()})
        EXPECT_TRUE(LocalizationManager::HasTranslation(key));
    QSet<QString> pictures;
    for (int container = 0; container < event.GetLevelContainersCount(); ++container) {
        EXPECT_FALSE(Svg::NativeSize(event.GetFinalImage(container)).isEmpty());
        const QString gif = event.GetGifAnimation(container);
        // An animation is optional, but one that is named must have more than one frame.
        EXPECT_TRUE(gif.isEmpty() || QImageReader(gif).imageCount() > 1);
        for (int level = 0; level < event.GetLevelsCountInContainer(container); ++level) {
            const auto picture = event.GetLevelData({container, level});
            ASSERT_TRUE(picture) << level;
            EXPECT_FALSE(pictures.contains(picture->Id())) << qPrintable(picture->Id());
            pictures << picture->Id();
        }
    }
    EXPECT_GE(pictures.size(), 25);
}

TEST_F(EventModel, EveryDayToTheEndOf2040HasACompleteEvent) {
    // The card events have the whole of their seasons, the map events only the days between.
    const std::tuple<DateTime, DateTime, QString> cardEvents[]{{{2026, 12, 12}, {2027, 1, 10}, "winter"},
                                                               {{2027, 4, 1}, {2027, 4, 30}, "spring"}};
    QSet<QString> seen;
    const LiveSeasonalEventPassport* previous = nullptr;
    // One minute past midnight, so a change of event must be complete as the day begins.
    for (DateTime day(2026, 1, 1, 0, 1); day.Year() <= 2040; day = day.AddDays(1)) {
        // An expired event stays current until its end has been announced. Marking that as done
        // lets the next event step forward, which is why the current one is fetched again below.
        CurrentOn(day).SetEventIsOverPopupShown(CurrentOn(day).State() == Expired);
        LiveSeasonalEventPassport& event = CurrentOn(day);
        ASSERT_EQ(event.State(), Active) << qPrintable(day.ToIso());
        for (const auto& [first, last, id] : cardEvents) {
            if (day.Date() >= first && day.Date() <= last) {
                ASSERT_EQ(event.EventId(), id) << qPrintable(day.ToIso());
            }
        }
        // The full check runs once per event, on its first day. An id that returns after another
        // event would mean a second stretch with the same progress.
        if (std::exchange(previous, &event) == &event) continue;
        ASSERT_FALSE(seen.contains(event.EventId())) << qPrintable(event.EventId());
        seen << event.EventId();
        ExpectComplete(event);
    }
    EXPECT_TRUE(seen.contains("winter") && seen.contains("spring"));
}

} // namespace
