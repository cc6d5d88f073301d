/*
 * Drives the converter panel by taps over a folder with one readable and one broken picture, then
 * checks the clue files, the status text and the remembered destination.
 */
#include "devtools/image_converter.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "support/test_bridges.h"

TEST(ImageConverter, WritesTheCluesOfEveryPictureAndNamesTheUnreadableOnes) {
    TestBridges engine;
    engine.host.results["IsTablet"] = false;
    ASSERT_TRUE(Files::WriteAtomically(Paths::Data("broken.png"), "no picture"));
    QImage corner(2, 2, QImage::Format_RGB32);
    corner.fill(Qt::white);
    corner.setPixelColor(1, 0, Qt::red);
    corner.save(Paths::Data("a.corner.png"));

    auto* converter = Templates::Create<ImageConverter>("devtools/ImageConverterPanel.qml", engine.Show("Canvas {}"));
    // A frame runs before the position is read, so the tap lands where the control stands after
    // the previous step.
    const auto tap = [&](const char* name) {
        engine.player.Frame();
        const auto* control = converter->findChild<QQuickItem*>(name);
        engine.player.Tap(control->mapToScene(control->boundingRect().center()));
    };
    const auto choose = [&](const char* which, const QString& folder) {
        tap(which);
        converter->findChild<QQuickItem*>("folder")->setProperty("text", folder);
        tap("action");
    };
    choose("source", ""); // keeps the data folder
    choose("destination", Paths::Data("clues"));
    tap("format");
    tap("generate");

    // The red pixel is at x 1, y 0. So "ver" goes by rows, the first with a run of one, and "hor"
    // by columns, the second with a run of one.
    const QByteArray clues = R"({"ver":[[1],[]],"hor":[[],[1]]})";
    EXPECT_EQ(Files::Read(Paths::Data("clues/a.corner.txt")), clues);
    // The broken picture leaves no entry here; its name appears in the status alone.
    EXPECT_EQ(Files::Read(Paths::Data("clues/_all_data.txt")), QByteArray("\n\na.corner.png\n\n" + clues + "\n"));
    EXPECT_EQ(converter->property("status").toString(), "Converted: 1\nFailed: broken.png");
    EXPECT_EQ(engine.prefs.GetString("ImageConverter_dst"), Paths::Data("clues"));
}
