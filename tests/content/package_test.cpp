/*
 * Builds packages and picture records in memory and checks that the parser and the decoders return
 * exactly what was put in, or refuse. Damage to the tables must fail when a package is opened,
 * damage to a resource when it is read. The record decoders work on the bytes of one resource and
 * answer a contradiction with an empty result. Many cases start from a good package or record and
 * change one thing, so a refusal can be traced to that change.
 */
#include <QBuffer>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "content/cvr_package_parser.h"
#include "content/picture_records.h"
#include "support/package_builder.h"

namespace {

bool Open(CVRPackageParser& parser, const QByteArray& package) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(package);
    // The parser takes over the buffer, which therefore outlives this call and can serve later
    // reads.
    return parser.Initialize(std::move(buffer));
}

bool IsIntact(const QByteArray& package) {
    QTemporaryFile file;
    file.open();
    file.write(package);
    // The check opens the file by name, so the bytes must have left this object's buffer first.
    // The file is removed on return.
    file.flush();
    return CVRPackageParser::IsIntact(file.fileName());
}

// Overwrites bytes without changing the length, so the positions of the other fields stay put. The
// array is taken by value, and the caller's good package stays good.
QByteArray Patched(QByteArray bytes, int at, const QByteArray& patch) {
    return bytes.replace(at, patch.size(), patch);
}

// Thirteen bytes, little-endian: four that these tests leave at 0, then width, height, palette
// size in bytes and data size in bytes.
QByteArray RecordHead(quint16 width, quint16 height, quint8 paletteSize, quint32 dataSize) {
    return LittleEndian(quint32{0}, width, height, paletteSize, dataSize);
}

const QByteArray Name = QByteArray("e_cat").leftJustified(64, '\0');
// Two colours of four bytes, stored blue, green, red, alpha.
const QByteArray WhiteAndOrange = QByteArray::fromHex("ffffffff 1080f0ff");

} // namespace

// Resources are found by the hash of their name, so a change in these values would make names miss
// their entries in packages already built. The last case covers text beyond ASCII.
TEST(HashValue, MatchesKnownValues) {
    EXPECT_EQ(HashValue::Hash(u""), 0xbd49d10d);
    EXPECT_EQ(HashValue::Hash(u"abc"), 0x251e4793u);
    EXPECT_EQ(HashValue::Hash(u"hello world"), 0x1aa919e6u);
    EXPECT_EQ(HashValue::Hash(u"PMG/1/5/1/12"), 0xa0afcbdcu);
    EXPECT_EQ(HashValue::Hash(u"PMG/5/localized_data"), 0x397a85f3u);
    EXPECT_EQ(HashValue::Hash(u"PMG/5/\u51ac\u306e\u796d\u308a\u51ac\u306e\u796d"), 0x3290c6dcu);
}

TEST(CVRPackageParser, ServesResourcesAndCountsFromPlainAndCompressedPackages) {
    QByteArray large; // longer than one read of the decompressor, even when compressed
    // Changing digits compress poorly, which keeps the packed form long too.
    for (int i = 0; i < 9000; ++i) large += QByteArray::number(i * 7919);
    const auto builder = PackageBuilder().Add("small", "abc").Add("large", large).AddCategory("levels", 400);
    for (bool compressed : {false, true}) {
        CVRPackageParser parser;
        ASSERT_TRUE(Open(parser, builder.Build(compressed)));
        EXPECT_EQ(parser.ResourceBytes("large"), large);
        EXPECT_EQ(parser.ResourceBytes("small"), "abc");
        EXPECT_EQ(parser.CategoryCount("levels"), 400u);
        // Besides a plain unknown name, a very low key and the highest possible one try the ends
        // of the sorted table.
        for (ResourceKey unknown : {ResourceKey("other"), ResourceKey(1u), ResourceKey(0xffffffffu)}) {
            EXPECT_FALSE(parser.ContainsHash(unknown));
            EXPECT_FALSE(parser.ResourceBytes(unknown));
            EXPECT_EQ(parser.CategoryCount(unknown), 0u);
        }
        parser.Clear();
        EXPECT_FALSE(parser.ResourceBytes("small"));
    }
}

TEST(CVRPackageParser, RefusesTablesThatDisagreeWithTheFile) {
    const QByteArray huge = LittleEndian(quint32{0xfffffff0});
    for (bool compressed : {false, true}) {
        const QByteArray good = PackageBuilder().Add(1u, "first").Add(2u, "second").Build(compressed);
        // The patches follow the layout: format version at 2, category count at 5, resource count
        // at 9, then the first entry with its key at 13, offset at 17 and length at 21. Raising
        // the first key to 0xfffffff0 puts it above the second, which is 2, and so breaks the
        // order.
        const std::pair<const char*, QByteArray> cases[] = {
            {"header only", PackageBuilder().Build()},
            {"foreign", Patched(good, 0, "PK")},
            {"other format version", Patched(good, 2, LittleEndian(quint16{1001}))},
            {"category count", Patched(good, 5, huge)},
            {"resource count", Patched(good, 9, huge)},
            {"unsorted", Patched(good, 13, huge)},
            {"offset", Patched(good, 17, huge)},
            {"length", Patched(good, 21, LittleEndian(quint32{1'000'000}))},
        };
        for (const auto& [fault, package] : cases) {
            CVRPackageParser parser;
            // Opens a good package first, so the test also shows that a failed open drops the
            // earlier contents: key 2 is no longer found.
            ASSERT_TRUE(Open(parser, good));
            EXPECT_FALSE(Open(parser, package)) << fault;
            EXPECT_FALSE(parser.ContainsHash(2u)) << fault;
        }
    }
}

TEST(CVRPackageParser, ADamagedResourceIsAnErrorNotZeros) {
    const QByteArray good = PackageBuilder().Add("only", "twelve bytes").Build();
    // The text has 12 bytes. A table length of 13 asks for more than there is and 11 for less, yet
    // both lie within the file, so opening succeeds and the read must throw. The last case
    // overwrites four of the final eight bytes.
    const std::pair<const char*, QByteArray> cases[] = {
        {"ends early", Patched(good, 21, LittleEndian(quint32{13}))},
        {"runs on", Patched(good, 21, LittleEndian(quint32{11}))},
        {"checksum", Patched(good, good.size() - 8, "????")},
    };
    for (const auto& [fault, package] : cases) {
        CVRPackageParser parser;
        ASSERT_TRUE(Open(parser, package)) << fault;
        EXPECT_THROW(parser.ResourceBytes("only"), PackageError) << fault;
    }
}

TEST(CVRPackageParser, APackageCutAnywhereIsNotIntact) {
    for (bool compressed : {false, true}) {
        const QByteArray whole = PackageBuilder().Add("a", "first").Add("b", "second").Build(compressed);
        EXPECT_TRUE(IsIntact(whole));
        // Tries each length from 0 to one byte short, so a cut on the border between two parts is
        // covered as well.
        for (int size = 0; size < whole.size(); ++size) EXPECT_FALSE(IsIntact(whole.left(size))) << size;
    }
}

TEST(PictureRecords, DecodesALevel) {
    // The palette block has two bytes too many, which are skipped, and the name fills its field.
    const auto level = DecodeLevelRecord(RecordHead(2, 1, 10, 2) + QByteArray(64, 'n') + WhiteAndOrange +
                                         QByteArray::fromHex("7777 0100"));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ToString(), "[PMLevelData '" + QString(64, u'n') + "' size: 2x1 Indexes: 2 Palette: 2]");
    // The stored bytes 10 80 f0 ff are blue, green, red, alpha, so red comes out as f0 and blue as
    // 10.
    EXPECT_EQ(level->Palette[1], (Color32{0xf0, 0x80, 0x10, 0xff}));
    EXPECT_EQ(level->ColorIndexes, (std::vector<std::uint8_t>{1, 0}));
}

TEST(PictureRecords, DecodesATextureBottomRowFirst) {
    const QImage image = DecodeTextureRecord(RecordHead(1, 2, 0, 6) + QByteArray::fromHex("ff0000 0000ff"));
    ASSERT_EQ(image.size(), QSize(1, 2));
    // The record begins with the red pixel, which belongs to the bottom row; the image counts rows
    // from the top, so blue is at row 0.
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));
}

TEST(PictureRecords, ARecordThatContradictsItselfIsMissingContent) {
    const QByteArray body = Name + WhiteAndOrange;
    // The valid record from which the next cases depart; without it they could fail for some other
    // reason.
    ASSERT_TRUE(DecodeLevelRecord(RecordHead(2, 1, 8, 2) + body + "\1\1"));
    // Two colours allow the indexes 0 and 1, so 2 points past the palette.
    EXPECT_FALSE(DecodeLevelRecord(RecordHead(2, 1, 8, 2) + body + "\1\2")) << "index outside the palette";
    EXPECT_FALSE(DecodeLevelRecord(RecordHead(2, 1, 8, 2) + body + "\1")) << "cut short";
    EXPECT_FALSE(DecodeLevelRecord(RecordHead(2, 2, 8, 2) + body + "\1\1")) << "fewer indexes than cells";
    EXPECT_FALSE(DecodeLevelRecord(RecordHead(0, 0, 8, 0) + body)) << "no cells";
    EXPECT_FALSE(DecodeLevelRecord("short"));

    EXPECT_TRUE(DecodeTextureRecord(RecordHead(1, 1, 4, 3) + "bgrargb").isNull()) << "has a palette";
    EXPECT_TRUE(DecodeTextureRecord(RecordHead(2, 1, 0, 6) + "rgb").isNull()) << "cut short";
    // 65535 x 65535 is over four thousand million cells, more than a signed 32-bit number holds,
    // while the record offers bytes for one.
    EXPECT_TRUE(DecodeTextureRecord(RecordHead(65535, 65535, 0, 3) + "rgb").isNull()) << "fewer pixels than cells";
}

TEST(PictureRecords, NoSideIsLongerThanASavedGameMayHave) {
    // The limit is on each side and not on the area: 257 x 1 is refused with 257 cells, 256 x 256
    // accepted with 65,536. Every record carries its full data, so a refusal can only come from
    // the size.
    for (const auto& [width, height] : {std::pair{256, 256}, {257, 1}, {1, 300}, {4096, 4096}}) {
        const bool fits = width <= 256 && height <= 256;
        const quint32 cells = width * height;
        const auto level =
            DecodeLevelRecord(RecordHead(width, height, 8, cells) + Name + WhiteAndOrange + QByteArray(cells, '\1'));
        EXPECT_EQ(level.has_value(), fits) << width << "x" << height;
        const QImage texture =
            DecodeTextureRecord(RecordHead(width, height, 0, 3 * cells) + QByteArray(3 * cells, 'x'));
        EXPECT_EQ(texture.isNull(), !fits) << width << "x" << height;
    }
}
