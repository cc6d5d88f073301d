/*
 * Checks the base helpers at their edges: text patterns, dates, bit flags, JSON and gzip. Inputs
 * and expected results are literals, and faulty input must give an empty result or come back
 * unchanged. The tests share one piece of state, the time zone of the process, which InTimeZone
 * changes for a scope.
 */
#include "base/bit_data.h"
#include "base/date_time_extensions.h"
#include "base/format.h"
#include "base/gzip.h"
#include "base/json.h"

namespace {

using namespace DateTimeExtensions;

class InTimeZone {
public:
    explicit InTimeZone(const char* zone) { Set(zone); }
    ~InTimeZone() { Set("UTC"); }

private:
    static void Set(const char* zone) {
        qputenv("TZ", zone);
        // The C library takes up a changed TZ for certain only after this call.
        tzset();
    }
};

TEST(Format, FillsPlacesAndLeavesAFaultyPatternAlone) {
    EXPECT_EQ(Format("{1} {0} {1}", QString("ü"), 7), "7 ü 7");
    EXPECT_EQ(Format("{0:00}:{1:00} {2}", 5, 123, true), "05:123 True");
    EXPECT_EQ(Format("{0:0.00} {0:F0} {1:F2}", 2.256, 3), "2.26 2 3.00");
    // One bad place spoils the whole pattern: it comes back as written, even where the argument
    // could have been filled in.
    for (const char* faulty : {"{0", "{3}", "a } b", "{9:00}", "{0:q}"}) EXPECT_EQ(Format(faulty, 1), faulty);
}

TEST(DateTime, CountsTheCalendarAndSaturates) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2026, 12, 27).DayOfWeek(), 0);
    // 31 February does not exist, so the day is cut to the month's last, the 29th in a leap year.
    EXPECT_EQ(DateTime(2028, 1, 31, 8).AddMonths(1), DateTime(2028, 2, 29, 8));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime(2026, 1, 1).AddMonths(-99'999), DateTime::Min());
    EXPECT_FALSE(DateTime::TryCreate(2026, 4, 31));
}

TEST(DateTime, IsoTextKeepsTheInstantAcrossZones) {
    const InTimeZone berlin("Europe/Berlin");
    // 00:30 at -02:00 is 02:30 UTC, which is 04:30 in Berlin's summer time.
    EXPECT_EQ(DateTime::FromIso("2026-07-01T00:30:00.25-02:00")->ToIso(), "2026-07-01T04:30:00.25+02:00");
    // Half an hour before the clocks go forward, so the offset is still one hour.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUtc().ToIso(), "2026-03-29T00:30:00Z");
    EXPECT_EQ(DateTime::FromIso("2026-12-26")->ToIso(), "2026-12-26T00:00:00");
    for (const char* text : {"", "2026-13-01", "2026-12-26T25:00", "yesterday"}) EXPECT_FALSE(DateTime::FromIso(text));
}

TEST(DateTimeExtensions, StoredFormsReadBack) {
    const DateTime date(2021, 3, 5, 7, 9, 5, DateTimeKind::Local);
    EXPECT_EQ(ToStringSafe(date, true), "05.03.2021 07:09:5");
    EXPECT_EQ(TryFromStableString(ToStableString(date), true), date);
    for (const char* text : {"0", "abc", "-5", "9000000000000000000"}) EXPECT_FALSE(TryFromStableString(text));

    const QString storedInUtc = ToBinString(date);
    const InTimeZone tokyo("Asia/Tokyo");
    // The stored instant is 07:09:05 UTC, which Tokyo reads as 16:09:05. The nine hours hold only
    // if the test begins in UTC.
    EXPECT_EQ(TryFromBin(storedInUtc), date.AddHours(9));
}

TEST(BitData, WrapsAtThirtyTwoFlags) {
    Utils::BitData flags;
    flags.Set(33);
    flags.Set(31);
    flags.Set(31, false);
    // Flag 33 wraps to 33 - 32 = 1, whose bit is worth 2; flag 31 is set and cleared again.
    EXPECT_EQ(flags.Value(), 2);
}

TEST(Json, KeepsMemberOrderAndRefusesHostileText) {
    const QString text = R"({"z":1,"a":"é"})";
    EXPECT_EQ(ToJsonText(*ParseJson(text)), text);
    // The member is a string, so a request for a number gets the fallback.
    EXPECT_EQ(JsonMember(*ParseJson(text), "a", 4), 4);
    // A repeated member takes the last value but keeps its first place.
    EXPECT_EQ(ToJsonText(*ParseJson(QString(R"({"a":1,"b":[{},[null,-1.5],{"c":true}],"a":2})"))),
              R"({"a":2,"b":[{},[null,-1.5],{"c":true}]})");
    EXPECT_FALSE(ParseJson(text.chopped(1)));
    EXPECT_FALSE(ParseJson(QString(100'000, u'[') + QString(100'000, u']')));
}

TEST(Gzip, RefusesCutAndOversizedData) {
    const QByteArray data(100'000, 'x');
    const QByteArray packed = Gzip::Compress(data);
    EXPECT_EQ(Gzip::Decompress(packed), data);
    EXPECT_FALSE(Gzip::Decompress(packed.chopped(1)));
    // The limit applies to the unpacked size: one byte too few refuses the data.
    EXPECT_FALSE(Gzip::Decompress(packed, data.size() - 1));
}

} // namespace
