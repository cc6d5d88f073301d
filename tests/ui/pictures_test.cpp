/*
 * Checks how pictures and animated GIFs are loaded, decoded, timed and drawn, using small images
 * built in memory whose colours are known. A test shows a QML snippet or asks AsyncLoadingManager
 * for a picture, lets time or frames pass, and then reads back states, textures, screenshot pixels
 * or log lines. Loading and playing go on over later frames, so many expectations hold only after
 * the wait before them. Gif and LargeGif supply the animations, and AddressSpaceFull makes large
 * allocations fail for as long as it is in scope.
 */
#include <fstream>

#include <QBuffer>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/http_server.h"
#include "support/log_watch.h"
#include "support/test_ui.h"
#include "ui/pictures/async_loading_manager.h"
#include "ui/pictures/loadable_images.h"
#include "ui/pictures/picture_frame.h"

namespace {

using State = AnimatedGifImage::State;

// A red and then a blue pixel, a tenth of a second each, claiming to be of `size` (two little-endian words).
QByteArray Gif(int loops, const QByteArray& size = "01000100") {
    // Every frame claims the same extent as the whole picture, but its data stays one pixel long,
    // so even a huge claim takes only a few bytes to write.
    const auto frame = [&](const QByteArray& pixel) {
        return "21f904000a000000 2c00000000" + size + "00 0202" + pixel + "0100";
    };
    // fromHex skips the spaces, which only group the digits. The loop count is one digit behind a
    // written 0, so `loops` must be from 0 to 9: 2 gives "02", but 10 would give "010" and pair
    // the digits around it wrongly.
    return "GIF89a" + QByteArray::fromHex(size + "800000 ff0000 0000ff 21ff0b") + "NETSCAPE2.0" +
           QByteArray::fromHex("0301 0" + QByteArray::number(loops) + "00 00" + frame("44") + frame("4c") + "3b");
}

// Red, green and then blue in the top left corner of a screen of 2048 x 2048, `loops` times, a tenth of a second each:
// each frame takes 16 MB once decoded.
QByteArray LargeGif(int loops) {
    // A frame's own rectangle is a single pixel, so the file stays tiny. The memory goes on the
    // screen behind it: 2048 * 2048 pixels at 4 bytes each.
    const auto frame = [](const QByteArray& pixel) {
        return "21f904000a000000 2c0000000001000100 00 0202" + pixel + "0100";
    };
    // As in Gif, `loops` must be a single digit.
    return "GIF89a" + QByteArray::fromHex("00080008 810000 ff0000 00ff00 0000ff 000000 21ff0b") + "NETSCAPE2.0" +
           QByteArray::fromHex("0301 0" + QByteArray::number(loops) + "00 00" + frame("44") + frame("4c") +
                               frame("54") + "3b");
}

// While it lives, the address space has room for the little that a request or a frame's bookkeeping takes, but not for
// a thread's stack or a large picture.
class AddressSpaceFull {
public:
    // Measures the process as it stands and puts the limit 2 MB (2 << 20 bytes) above that. What
    // is already mapped stays usable; only new mappings beyond the margin fail.
    AddressSpaceFull() {
        getrlimit(RLIMIT_AS, &_usual);
        long pages = 0;
        // The first number in statm is the program's total mapped size in pages, hence the
        // multiplication by the page size below.
        std::ifstream("/proc/self/statm") >> pages;
        // Only the soft limit is lowered. An ordinary process may not raise its hard limit again,
        // so lowering that too would keep the destructor from restoring the usual one.
        const rlimit tight{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (2 << 20)), _usual.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
    }
    // A copy would lift the limit when it died, while the first object still counts on it.
    AddressSpaceFull(const AddressSpaceFull&) = delete;
    AddressSpaceFull& operator=(const AddressSpaceFull&) = delete;
    ~AddressSpaceFull() { setrlimit(RLIMIT_AS, &_usual); }

private:
    rlimit _usual{};
};

TEST(RawImage, FitsItsTextureOrShowsTheMiddleOfIt) {
    QImage flag(400, 200, QImage::Format_RGB32);
    flag.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so nothing is painting on the flag
    // any more when it becomes a texture.
    QPainter(&flag).fillRect(100, 0, 200, 200, Qt::blue);

    TestUi ui;
    // Samples a point near the left edge and one near the top. Without envelop the flag is scaled
    // by 1.5 to 600 x 300 and lies between y 150 and 450, so the left point is red and the top one
    // finds the white behind. With envelop it is scaled by 3 to 1200 x 600 and cut to its middle,
    // the flag's x 100 to 300, which is all blue.
    const auto leftAndTop = [&](const QByteArray& envelop) {
        auto* image = ui.Show<RawImage>("RawImage { width: 600; height: 600; envelop: " + envelop + " }");
        image->SetTexture(flag);
        const QImage shot = ui.Screenshot();
        const auto at = [&](QPointF point) { return shot.pixelColor(image->mapToScene(point).toPoint()).name(); };
        return QStringList{at({20, 300}), at({300, 20})};
    };
    EXPECT_THAT(leftAndTop("false"), testing::ElementsAre("#ff0000", "#ffffff"));
    EXPECT_THAT(leftAndTop("true"), testing::ElementsAre("#0000ff", "#0000ff"));
}

// The rows that cross a rounded corner are filled in shorter runs; a cell's edge must not move on them.
TEST(RawImage, KeepsEveryColumnStraightUnderRoundedCorners) {
    QImage stripes(5, 5, QImage::Format_RGB32);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    }
    // A stripe is a fifth of the width: 120 at 600, 162 at 810 and 162.05 at 810.25, where the
    // edges no longer fall on whole units. Each is wider than the radius of 30, so the corners cut
    // into the outer stripes only and every row still has all the edges.
    for (const double width : {600.0, 810.0, 810.25}) {
        SCOPED_TRACE(width);
        TestUi ui;
        auto* image = ui.Show<RawImage>(Format("RawImage {{ width: {0}; height: {0}; radius: 30 }}", width).toUtf8());
        image->SetTexture(stripes);
        const QImage shot = ui.Screenshot();
        const QRect onScreen = image->mapRectToScene(image->boundingRect()).toAlignedRect();
        // Lists each x where pure red meets pure blue in a row. Comparing sets accepts either
        // order. A blended pixel or the background matches neither colour, so a smeared edge is
        // missing from the list instead of being counted nearby.
        const auto edges = [&](int y) {
            QList<int> found;
            for (int x = onScreen.left() + 1; x < onScreen.right(); ++x) {
                const QRgb left = shot.pixel(x - 1, y) | 0xff000000, right = shot.pixel(x, y) | 0xff000000;
                if (left != right && QSet{left, right} == QSet{qRgb(255, 0, 0), qRgb(0, 0, 255)}) found << x;
            }
            return found;
        };
        // Five stripes have four edges. The middle row is far from the corners and serves as the
        // pattern for the others.
        const QList<int> middle = edges(onScreen.center().y());
        ASSERT_EQ(middle.size(), 4);
        for (int y = onScreen.top() + 2; y < onScreen.bottom() - 1; ++y) EXPECT_EQ(edges(y), middle) << "row " << y;
    }
}

TEST(AnimatedGifImage, PlaysAsOftenAsTheGifSays) {
    TestUi ui;
    auto* player = ui.Show<AnimatedGifImage>("AnimatedGifImage {}");
    // Samples the colour six times, a frame's length apart. The first wait of half a frame puts
    // each sample near the middle of a frame, away from the changes. Two loops give r b r b and
    // then hold the last frame, so the rest are b and the state is Ready; 0 loops never end.
    const auto watch = [&](int loops) {
        player->SetGifAsset(Gif(loops), true);
        ui.WaitUntil([&] { return player->NowState() == State::Playing; });
        ui.Wait(0.05);
        QString colours;
        for (int i = 0; i < 6; ++i, ui.Wait(0.1)) colours += player->Texture().pixelColor(0, 0).red() ? 'r' : 'b';
        return std::pair(colours, player->NowState());
    };
    EXPECT_EQ(watch(2), std::pair(QString("rbrbbb"), State::Ready));
    EXPECT_EQ(watch(0), std::pair(QString("rbrbrb"), State::Playing));

    const LogWatch log;
    // The player is still playing from watch(0), so Resume has nothing to resume and logs that.
    // After Pause, LoadAssetIfNeed is enough to have it playing again.
    player->Resume();
    player->Pause();
    EXPECT_EQ(log.Count("State is not Pause."), 1);
    EXPECT_TRUE(player->LoadAssetIfNeed());
    EXPECT_EQ(player->NowState(), State::Playing);
}

TEST(AnimatedGifImage, LoadsItsTemplatesFileOrDecodesWithoutPlaying) {
    TestUi ui;
    const LogWatch log;
    const QString file = Paths::State("local.gif");
    // Written before the player is shown, because loadOnStart makes it read the file by itself.
    ASSERT_TRUE(Files::WriteAtomically(file, Gif(0)));
    auto* player = ui.Show<AnimatedGifImage>("AnimatedGifImage { loadOnStart: true; outputDebugLog: true; gifFile: '" +
                                             file.toUtf8() + "' }");
    ui.Wait(0.2);
    EXPECT_EQ(player->NowState(), State::Playing);
    EXPECT_EQ(player->size(), QSizeF(1, 1));

    // Three requests in a row without a frame between them: the empty one is refused, Gif(1)
    // starts to load, and Gif(2) is turned away because of that. The loop count of 1 below shows
    // which one won, and `false` leaves it Ready instead of Playing.
    for (const QByteArray& asset : {QByteArray(), Gif(1), Gif(2)}) player->SetGifFromAsset(asset, false);
    ui.Wait(0.2);
    EXPECT_EQ(player->NowState(), State::Ready);
    EXPECT_EQ(player->LoopCount(), 1);
    // The "0 loops" line belongs to the file loaded at the start, since the later GIF has one
    // loop.
    for (const char* line : {"2 frames, 0 loops", "URL is nothing.", "Already loading."})
        EXPECT_EQ(log.Count(line), 1) << line;
}

TEST(AnimatedGifImage, PlayersTakeTurnsAndOneThatIsDestroyedGivesUpItsTurn) {
    TestUi ui;
    const auto players = ui.Show("AnimatedGifImage {} AnimatedGifImage {}")->findChildren<AnimatedGifImage*>();
    // Both ask at once, but only the first begins to load; the second stays at None until its turn
    // comes.
    for (AnimatedGifImage* player : players) player->SetGifAsset(Gif(0), true);
    EXPECT_EQ(players[0]->NowState(), State::Loading);
    EXPECT_EQ(players[1]->NowState(), State::None);
    // Destroyed in the middle of loading. If its turn were not given up here, the second player
    // would wait for good.
    Templates::Destroy(players[0]);
    ui.Wait(0.4);
    EXPECT_EQ(players[1]->NowState(), State::Playing);
}

TEST(AnimatedGifImage, ABrokenOrHugeGifLeavesItEmpty) {
    TestUi ui;
    auto* player = ui.Show<AnimatedGifImage>("AnimatedGifImage {}");
    // Bytes that are no GIF, one cut off after 30 bytes, one claiming 65535 x 65535 pixels and one
    // claiming 4000 x 4000. The same player takes them all, so each failure must also leave it
    // able to accept the next.
    for (const QByteArray& bad : {QByteArray("not a gif"), Gif(0).left(30), Gif(0, "ffffffff"), Gif(0, "a00fa00f")}) {
        const LogWatch log;
        player->SetGifAsset(bad, true);
        ui.Wait(0.5);
        EXPECT_EQ(player->NowState(), State::None);
        EXPECT_EQ(log.Count("Gif texture get error."), 1);
    }
}

// A frame that cannot be decoded while the GIF plays, as where the memory runs out, spoils that loop at most: each loop
// begins again with the first frame, and the last ends on the last.
TEST(AnimatedGifImage, EachLoopBeginsWithTheFirstFrameWhateverBecameOfOneBefore) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer takes more address space than the limit would leave";
#endif
    // So that each large picture is mapped on its own, and none fits where the address space is full.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    TestUi ui;
    auto* player = ui.Show<AnimatedGifImage>("AnimatedGifImage {}");
    player->SetGifAsset(LargeGif(3), true);
    ASSERT_TRUE(ui.WaitUntil([&] { return player->NowState() == State::Playing; }));
    QString shown;
    // Adds a letter only when the colour changes, so `shown` is the order of colours however often
    // it is sampled. No texture and a black pixel both count as '-'.
    const auto look = [&] {
        const QColor colour = player->Texture().isNull() ? QColor() : player->Texture().pixelColor(0, 0);
        const QChar now = colour.red() ? 'r' : colour.green() ? 'g' : colour.blue() ? 'b' : '-';
        if (!shown.endsWith(now)) shown += now;
    };
    look();
    {
        // While the green frame is decoded.
        const AddressSpaceFull full;
        ui.Wait(0.05);
    }
    // Three loops of three frames take 0.9 seconds; 120 steps of a sixtieth allow 2, so a player
    // that never finishes fails the test instead of hanging it.
    for (int frame = 0; frame < 120 && player->NowState() == State::Playing; ++frame, ui.Wait(1.0 / 60)) look();
    // The loop may stop as soon as the state changes, before the final frame has been looked at.
    look();
    EXPECT_EQ(player->NowState(), State::Ready);
    // An undisturbed run would read exactly so, which would mean that the limit had no effect and
    // the test proved nothing.
    EXPECT_NE(shown, "rgbrgbrgb") << "every frame was decoded in the full address space";
    // The first loop may lack colours or show a gap, but the two after it must be whole.
    EXPECT_TRUE(shown.startsWith('r') && shown.endsWith("rgbrgb")) << shown.toStdString();
}

TEST(PictureFrame, NamesItsPictureAndGivesWayToAGifWhileThatPlays) {
    TestUi ui;
    auto* frame = ui.Show<PictureFrame>("Rectangle { anchors.fill: parent; color: Theme.backdrop } FramedPicture {}");
    QImage green(5, 5, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.setPixelColor(1, 1, Qt::black);
    frame->SetupPicture(green, true, "12. h_1f98a");
    frame->SetupPictureLabel("");
    frame->AnimateAppear();
    ui.Inspect("Picture frame");
    // Neither the number before the name nor the empty label appears among the texts.
    EXPECT_THAT(ui.Texts(), testing::ElementsAre("Fox"));

    frame->AddAnimation(Gif(1));
    // Red shows for the first tenth of a second and blue for the second. The GIF plays once, so
    // 0.3 seconds later it is over and the still picture is back.
    ui.Wait(0.1);
    EXPECT_EQ(ui.Screenshot().pixelColor(270, 520), Qt::red);
    ui.Wait(0.3);
    EXPECT_EQ(ui.Screenshot().pixelColor(270, 520), Qt::green);
}

// The box round the name grows with it, up to a size; a name too long for that shrinks to fit.
TEST(PictureFrame, FitsTheBoxRoundTheNameToIt) {
    TestUi ui;
    auto* frame = ui.Show<PictureFrame>("FramedPicture {}");
    const auto* label = frame->property("description").value<LocalizedRichText*>();
    const QQuickItem* box = label->parentItem();
    QImage green(5, 5, QImage::Format_RGB32);
    green.fill(Qt::green);

    frame->SetupPicture(green, true, "h_1f98a");
    ASSERT_EQ(label->LineCount(), 1);
    // The box is the name's own size plus a fixed margin of 220 across and 125 down.
    EXPECT_EQ(box->size(), QSizeF(label->implicitWidth() + 220, label->implicitHeight() + 125));
    EXPECT_LT(box->width(), 400);
    const double shortHeight = frame->height();

    // The same frame is set up again, so its sizes must follow the new name. The box stops at 680
    // x 250 and the text must still fit inside.
    frame->SetupPicture(green, true, "tutor_welcome");
    EXPECT_EQ(box->size(), QSizeF(680, 250));
    EXPECT_FALSE(label->Overflows());
    EXPECT_GT(frame->height(), shortHeight);
}

TEST(AsyncLoadingManager, SharesOneFetchAndFailsCleanly) {
    TestUi ui;
    HttpServer server;
    server.Serve("/good", Gif(0));
    server.Serve("/huge", Gif(0, "ffffffff"));
    ASSERT_TRUE(Files::WriteAtomically(Paths::State("local.gif"), Gif(0)));
    ASSERT_TRUE(Files::WriteAtomically(Paths::State("huge.gif"), Gif(0, "ffffffff")));
    // Makes all requests before waiting, so they overlap. Copies of one QImage share a cacheKey,
    // so equal keys mean that every listener got the same decoded picture; a null image has key 0,
    // which makes the result false. The callbacks hold references to locals, so they must all have
    // run before this returns.
    const auto load = [&](const QString& path, int times) {
        QList<qint64> textures;
        for (int i = 0; i < times; ++i) {
            AsyncLoadingManager::Instance().LoadTexture(&ui, path, [&](bool success, const QImage& texture) {
                EXPECT_EQ(success, !texture.isNull());
                textures << texture.cacheKey();
            });
        }
        EXPECT_TRUE(ui.WaitForIo([&] { return textures.size() == times; }));
        EXPECT_EQ(textures.count(textures.value(0)), times);
        return textures.value(0) != 0;
    };
    EXPECT_TRUE(load(server.Address() + "/good", 3));
    EXPECT_TRUE(load("file://" + Paths::State("local.gif"), 3));
    EXPECT_FALSE(load(Paths::State("huge.gif"), 2));
    EXPECT_FALSE(load(Paths::State("missing.gif"), 1));
    EXPECT_FALSE(load(server.Address() + "/huge", 2));
    EXPECT_FALSE(load(server.Address() + "/late", 2));
    // The address failed just before. Serving it now shows that a failure is not remembered.
    server.Serve("/late", Gif(0));
    EXPECT_TRUE(load(server.Address() + "/late", 1));
}

// Whatever becomes of a picture, its answer comes in a later frame: a listener that asks again on each failure asks
// once a frame, and never within its own request.
TEST(AsyncLoadingManager, AnswersAFailureInALaterFrame) {
    TestUi ui;
    ASSERT_TRUE(Files::WriteAtomically(Paths::State("broken.png"), "not a picture"));
    ASSERT_TRUE(Files::WriteAtomically(Paths::State("huge.gif"), Gif(0, "ffffffff")));
    for (const char* name : {"missing.png", "broken.png", "huge.gif"}) {
        SCOPED_TRACE(name);
        constexpr int Asks = 4;
        int asked = 0, answered = 0;
        // The listener calls `ask` again by reference, so the function object has to outlive every
        // answer.
        std::function<void()> ask = [&] {
            ++asked;
            AsyncLoadingManager::Instance().LoadTexture(&ui, Paths::State(name), [&](bool success, const QImage&) {
                EXPECT_FALSE(success);
                ++answered;
                if (asked < Asks) ask();
            });
            // Holds for the nested requests too: in the second, one answer has come for two
            // requests.
            EXPECT_EQ(answered, asked - 1) << "answered within the request";
        };
        ask();
        for (int frame = 1; frame <= Asks; ++frame) {
            ui.Frame();
            EXPECT_EQ(answered, frame);
        }
        EXPECT_EQ(asked, Asks);
    }
}

TEST(AsyncLoadingManager, DecodesAFileAsItsReaderWould) {
    TestUi ui;
    QImage drawing(3, 2, QImage::Format_ARGB32);
    // Half transparent, so a loader that lost the alpha channel would give a different picture.
    drawing.fill(QColor(10, 20, 30, 128));
    drawing.setPixelColor(2, 1, Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(drawing.save(&buffer, "png"));
    const QString file = Paths::State("drawing.png");
    ASSERT_TRUE(Files::WriteAtomically(file, png));
    QImage loaded;
    AsyncLoadingManager::Instance().LoadTexture(&ui, file, [&](bool, const QImage& image) { loaded = image; });
    ASSERT_TRUE(ui.WaitForIo([&] { return !loaded.isNull(); }));
    EXPECT_EQ(loaded, QImage(file));
}

// Where the address space is full, no thread can be started for the decode; it is done in the game's own thread
// then, and the decodes after it go beside the game again.
TEST(AsyncLoadingManager, AnswersWhereNoThreadCanBeStartedToDecode) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer takes more address space than the limit would leave";
#endif
    TestUi ui;
    QImage drawing(40, 30, QImage::Format_RGB32);
    drawing.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(drawing.save(&buffer, "png"));
    for (const char* name : {"first.png", "second.png"}) ASSERT_TRUE(Files::WriteAtomically(Paths::State(name), png));
    const auto load = [&](const char* name, bool full) {
        std::optional<QImage> answer;
        {
            // The limit covers the request alone. It is lifted at the end of this block, before
            // the wait, while `answer` lives on outside for the callback to fill.
            std::optional<AddressSpaceFull> filled;
            if (full) filled.emplace();
            AsyncLoadingManager::Instance().LoadTexture(&ui, Paths::State(name),
                                                        [&](bool success, const QImage& image) {
                                                            EXPECT_TRUE(success);
                                                            answer = image;
                                                        });
        }
        EXPECT_TRUE(ui.WaitForIo([&] { return answer.has_value(); })) << name;
        return answer.value_or(QImage());
    };
    // The second file has the same bytes under another name, so it needs a request of its own.
    EXPECT_EQ(load("first.png", true), drawing);
    EXPECT_EQ(load("second.png", false), drawing);
}

TEST(LoadableImages, FindTheirDrawingOrKeepWhatTheyShow) {
    TestUi ui;
    // Each objectName is also the drawing expected, which lets the loop below use one string for
    // both. The last image is pointed at a path that has no drawing and must keep its source.
    const MenuScreen* page = ui.Show(R"(
        SpriteReplacer { objectName: "art/logo"; spriteId: SpriteReplacer.AppLogo }
        LoadableAtlas { objectName: "icons/coin"; pathToAtlas: "icons"; spriteName: "coin" }
        LoadableImage { objectName: "icons/star"; source: "icons/star"; pathToTex: "icons/nothing" })");
    for (const char* drawing : {"art/logo", "icons/coin", "icons/star"})
        EXPECT_EQ(page->findChild<SvgImage*>(drawing)->Source(), drawing);
}

} // namespace
