#include "host/program/opengl_probe.h"

#include "engine/io/paths.h"
#include "host/state_file.h"
#include "support/profile.h"

namespace {

Json Remembered() {
    return StateFile::Read(Paths::State("opengl.json")).value_or(Json());
}

// A driver that breaks until the next boot keeps the window from drawing with the renderer remembered from before. That
// tells nothing of the renderer, which OpenGL did not name in that start, so it is not held against it.
TEST(OpenGLProbe, OnlyARendererThatOpenGLNamedInTheFailingStartIsRememberedAsFailed) {
    const Profile profile;
    const QString memory = Paths::State("opengl.json");
    const QString card = "Some Graphics Card";
    const QStringList namingTheCard = {"sh", "-c", "echo " + card};
    // Where the remembered answer is taken, asking would find no context.
    const QStringList findingNoContext = {"false"};
    const auto start = [&](const QStringList& asking) {
        auto probe = std::make_unique<OpenGLProbe>(memory, asking);
        EXPECT_EQ(probe->Renderer(), card);
        return probe;
    };

    start(namingTheCard);
    Json drawnWith = Remembered();
    drawnWith["drawn"] = true;
    StateFile::Write(memory, drawnWith);
    start(findingNoContext)->RememberFailure();
    Json untried = drawnWith;
    untried["drawn"] = false;
    EXPECT_EQ(Remembered(), untried);

    // The next start asks again, and where OpenGL names the card and the window fails all the same, that is remembered.
    const auto asking = start(namingTheCard);
    EXPECT_FALSE(asking->FailedWith(card));
    asking->RememberFailure();
    Json failed = untried;
    failed["failed"] = card;
    EXPECT_EQ(Remembered(), failed);
    const auto later = start(namingTheCard);
    EXPECT_TRUE(later->FailedWith(card));
    EXPECT_FALSE(later->FailedWith("Another Graphics Card"));

    // A remembered answer that fails leaves a failure that another renderer showed as it was.
    Json otherFailed = drawnWith;
    otherFailed["failed"] = "Another Graphics Card";
    StateFile::Write(memory, otherFailed);
    start(findingNoContext)->RememberFailure();
    otherFailed["drawn"] = false;
    EXPECT_EQ(Remembered(), otherFailed);
}

} // namespace
