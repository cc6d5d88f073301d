// What the game relies on in the packages that the build has just made.

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "content/cvr_package_parser.h"
#include "content/picture_records.h"
#include "packer_paths.h"

namespace {

// Opens the multicolour package afresh for each test; the assertion in SetUp ends a test whose
// package does not open.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(_package.Initialize(PELMORA_PACKAGES_DIR "/PMData_Multicolor.cvr")); }

    // `name` has %1 in place of the resource type. Nothing unless both records are there and agree in size.
    std::optional<PMLevelData> Level(const QString& name) const {
        const auto level = DecodeLevelRecord(_package.ResourceBytes(name.arg(1)).value_or(""));
        const QImage texture = DecodeTextureRecord(_package.ResourceBytes(name.arg(2)).value_or(""));
        // A null QImage measures 0 by 0, so it fails this comparison with a level that has cells.
        return level && texture.size() == QSize(level->Width, level->Height) ? level : std::nullopt;
    }

    CVRPackageParser _package;
};

TEST_F(ShippedContent, EverySetHasItsLevelsInTheRightSizeAndStyle) {
    const std::tuple<int, unsigned, int> oneColorSets[] = {
        {1, 20, 5}, {2, 60, 10}, {3, 60, 10}, {4, 200, 15}, {6, 200, 20}};
    for (const auto& [code, least, size] : oneColorSets) {
        const QString base = "PMG/1/" + QString::number(code);
        EXPECT_GE(_package.CategoryCount(base + "/1"), least);
        for (unsigned number = 1; number <= _package.CategoryCount(base + "/1"); ++number) {
            // Levels must be numbered from 1 without gaps up to the category's count: value()
            // throws on a missing or mismatched pair and so fails the test.
            const PMLevelData level = Level(base + "/%1/" + QString::number(number)).value();
            EXPECT_EQ(level.Width, size);
            EXPECT_EQ(level.Palette.size(), 2u);
        }
    }

    int drawnByHand = 0;
    EXPECT_GE(_package.CategoryCount("PMG/1/5/1"), 400u);
    for (unsigned number = 1; number <= _package.CategoryCount("PMG/1/5/1"); ++number) {
        const PMLevelData level = Level("PMG/1/5/%1/" + QString::number(number)).value();
        // Both directions are checked: number 8 must be 5 cells wide and number 9 must not.
        EXPECT_EQ(level.Width == 5, number <= 8) << number;
        EXPECT_GT(level.Palette.size(), 2u) << number;
        drawnByHand += level.Width == 10;
    }
    EXPECT_GE(drawnByHand, 100);
    for (const char* name : {"PMG/3/%1/2", "PMG/4/winter/3/%1/9", "PMG/4/spring/3/%1/9"})
        EXPECT_TRUE(Level(name)) << name;
}

TEST_F(ShippedContent, EveryDayHasItsPicturesAndNoneComesBackWithin90Days) {
    std::map<QString, QDate> lastShown;
    for (QDate day(2019, 4, 1); day.year() <= 2040; day = day.addDays(1)) {
        // Quoted parts are copied as they stand, and M and d have no leading zero, so 1 April 2019
        // gives PMG/2/2019/4/1/%1/1 and PMG/2/2019/4/2/%1/1.
        for (const char* pattern : {"'PMG/2/'yyyy/M'/1/%1/'d", "'PMG/2/'yyyy/M'/2/%1/'d"}) {
            const QString name = day.toString(pattern);
            const std::optional<PMLevelData> level = Level(name);
            // This one name must be absent and every other one present, so filling the gap fails
            // the test too.
            ASSERT_EQ(level.has_value(), name != "PMG/2/2026/10/2/%1/4") << name.toStdString();
            if (!level) continue;
            // Both pictures of a day share the map, so one name used twice in a day is 0 days
            // apart and fails. A first showing finds a null date. A picture of 1 April may return
            // on 1 July, 91 days later, but not on 30 June.
            const QDate before = std::exchange(lastShown[level->Name], day);
            ASSERT_TRUE(before.isNull() || before.daysTo(day) > 90) << name.toStdString();
        }
    }
}

TEST_F(ShippedContent, PackingAgainGivesTheSameBytes) {
    const QTemporaryDir folder;
    // execute waits for the packer and gives its exit code, so the files are compared only after
    // it has ended.
    ASSERT_EQ(QProcess::execute(PELMORA_PACKER, {"--content", PELMORA_CONTENT_DIR, "--font", PELMORA_EMOJI_FONT,
                                                 "--annotations", PELMORA_CLDR_ANNOTATIONS, "--traced",
                                                 folder.filePath("traced.txt"), "--packages", folder.path()}),
              0);
    for (const QString name : {"/PMData_Multicolor.cvr", "/OneLineData.cvr"}) {
        QFile first(PELMORA_PACKAGES_DIR + name), second(folder.path() + name);
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_TRUE(first.readAll() == second.readAll()) << name.toStdString();
    }
}

} // namespace
