/*
 * Feeds event entries made of short text fields to EventInfo::Parse and checks what comes out,
 * then checks how BezierCurve places levels along a path. Faults come in two grades: an unreadable
 * section costs that section and an error in the log, while an entry that cannot be built yields
 * nothing at all. ErrorWatch counts the messages that tell the cases apart.
 */
#include "events/model/event_info.h"

#include "events/model/bezier_curve.h"
#include "support/test_bridges.h"

namespace {

using testing::ElementsAre;
using Level = EventInfo::Level;
using Award = EventInfo::Award;

// A change to null removes its key, as merge patches do, so {"awards", nullptr} gives an entry
// without awards.
Json Entry(const Json& changes = Json::object()) {
    Json entry{{"settings", "id:7;start:01062021;end:14062021"},
               {"levels_rules", "e:10:1;dh:100:-1;e:50:5"},
               {"levels_pattern", "e,e,dh;5"},
               {"awards", "b:10;;s,uh_30:20;g,uh_x:30"}};
    entry.merge_patch(changes);
    return entry;
}

TEST(EventInfo, ReadsDatesLevelsAndAwards) {
    const EventInfo info = EventInfo::Parse(Entry()).value();
    EXPECT_EQ(info.Id, 7);
    EXPECT_EQ(info.StartDate, DateTime(2021, 6, 1));
    // The end is stored as the midnight after the last day, so 14 June counts whole.
    EXPECT_EQ(info.EndDate, DateTime(2021, 6, 15));
    // The pattern repeats to five levels: e, e, dh, e, e. Each name counts on by its own step, and
    // the first rule for e wins over the later e:50:5.
    EXPECT_THAT(info.Levels,
                ElementsAre(Level{"e", 10}, Level{"e", 11}, Level{"dh", 100}, Level{"e", 12}, Level{"e", 13}));
    // No bonus gives -1 and an unreadable number of minutes gives 0; the empty award between the
    // semicolons is passed over.
    EXPECT_THAT(info.Awards, ElementsAre(Award{10, "b", -1}, Award{20, "s", 30}, Award{30, "g", 0}));
}

TEST(EventInfo, UnreadableSettingsLeaveTheEventWithoutDates) {
    const std::tuple<const char*, int, const char*> cases[]{{"id:7;start:01062021", 0, "Code -1."},
                                                            {"id:x;start:01062021;end:14062021", 0, "Code -1.5."},
                                                            {"id:7;start:1062021;end:14062021", 7, "Code -2."},
                                                            {"id:7;start:01062021;end:14Ju2021", 7, "Code -3."},
                                                            {"id:7;start:31022021;end:14062021", 7, "Code -4."}};
    for (const auto& [settings, id, code] : cases) {
        const ErrorWatch log;
        const EventInfo info = EventInfo::Parse(Entry({{"settings", settings}})).value();
        EXPECT_EQ(info.Id, id) << settings;
        // The later of the two is the minimum only if both are, so a readable start is dropped
        // along with a faulty end.
        EXPECT_EQ(std::max(info.StartDate, info.EndDate), DateTime::Min()) << settings;
        EXPECT_EQ(log.Count(code), 1) << settings;
    }
}

TEST(EventInfo, AFaultySectionIsDroppedAndTheRestIsUsed) {
    const ErrorWatch log;
    const Json entry =
        Entry({{"levels_rules", "e:2147483647:1;m:1"}, {"levels_pattern", "e,e,m;5"}, {"awards", "b:x;s:2"}});
    const EventInfo info = EventInfo::Parse(entry).value();
    // The number after INT_MAX becomes -1 instead of wrapping. The pattern does not move past a
    // name without a rule, so m is looked up for the third, fourth and fifth level.
    EXPECT_THAT(info.Levels, ElementsAre(Level{"e", INT_MAX}, Level{"e", -1}, Level{}, Level{}, Level{}));
    EXPECT_THAT(info.Awards, ElementsAre(Award{2, "s", -1}));
    EXPECT_EQ(log.Count("No such rule: m"), 3);
    EXPECT_EQ(log.Count("Error parsing rules:\nm:1"), 1);
    EXPECT_EQ(log.Count("Error while parsing awards: b:x"), 1);
    EXPECT_TRUE(EventInfo::Parse(Entry({{"levels_pattern", "e"}})).value().Levels.empty());
}

TEST(EventInfo, AnEntryThatCannotBeBuiltIsLoggedAndSkipped) {
    for (const Json& entry :
         {Entry({{"awards", nullptr}}), Entry({{"settings", 7}}), Json("text"), Entry({{"levels_pattern", "e;-1"}}),
          Entry({{"levels_pattern", "e;2000000000"}}), Entry({{"levels_pattern", "e;99999999999999999999"}}),
          Entry({{"settings", "id:7;start:01062021;end:31129999"}})}) {
        const ErrorWatch log;
        EXPECT_FALSE(EventInfo::Parse(entry)) << entry;
        EXPECT_EQ(log.Count("Skipped an event"), 1) << entry;
    }
}

TEST(BezierCurve, SpreadsLevelsAtEqualDistances) {
    const BezierCurve corner{.points = {{{0, 0}, {}, {}}, {{30, 0}, {}, {}}, {{30, 10}, {}, {}}}};
    // The path is 30 + 10 = 40 long, so three levels stand at 0, 20 and 40. A single level goes to
    // the end.
    EXPECT_THAT(corner.Spread(3), ElementsAre(QPointF(0, 0), QPointF(20, 0), QPointF(30, 10)));
    EXPECT_THAT(corner.Spread(1), ElementsAre(QPointF(30, 10)));
    EXPECT_TRUE(corner.Spread(0).empty());

    BezierCurve arch{.points = {{{0, 0}, {}, {0, 8}}, {{8, 0}, {0, 8}, {}}}, .resolution = 2};
    // Handles are relative to their points: the control points are (0, 8) and (8, 8), which puts
    // the middle of the cubic at (4, 6).
    EXPECT_THAT(arch.GetPathPoints(), ElementsAre(QPointF(0, 0), QPointF(4, 6), QPointF(8, 0)));
    arch.points[1].handle1 = {};
    // With one handle left the curve is quadratic, and its middle is (2, 4).
    EXPECT_EQ(arch.GetPathPoints()[1], QPointF(2, 4));
}

} // namespace
