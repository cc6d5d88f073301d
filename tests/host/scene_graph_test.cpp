#include <QDeadlineTimer>

#include "engine/io/paths.h"
#include "host/program/scene_graph_choice.h"
#include "host/state_file.h"
#include "support/profile.h"
#include "support/program.h"
#include "support/virtual_desktop.h"

namespace {

using Graph = SceneGraphChoice::Graph;

QProcessEnvironment Environment(const std::map<QString, QString>& variables) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables) environment.insert(name, value);
    return environment;
}

TEST(SceneGraphChoice, SoftwareWhereOpenGLHasNoGraphicsCardAndWhatTheUserSetWins) {
    const std::optional<QString> none;
    const struct {
        std::map<QString, QString> environment;
        QString softwareOnly;
        std::optional<QString> renderer;
        Graph graph;
        const char* reason;
    } cases[] = {
        {{}, "", "llvmpipe (LLVM 15.0.6, 256 bits)", Graph::Software, "processor (llvmpipe (LLVM 15.0.6, 256 bits))"},
        {{}, "", "softpipe", Graph::Software, "processor"},
        {{}, "", "Mesa Software Rasterizer (SWRAST)", Graph::Software, "processor"},
        {{}, "", none, Graph::Software, "no OpenGL context"},
        {{}, "", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", Graph::Default, "graphics card (AMD Radeon"},
        {{}, "", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Graph::Default, "graphics card"},
        {{}, "no direct rendering", none, Graph::Software, "no direct rendering"},
        {{{"QT_QUICK_BACKEND", ""}}, "", "llvmpipe", Graph::Software, "processor"},
        {{{"QT_QUICK_BACKEND", "software"}},
         "",
         "NVIDIA GeForce",
         Graph::AsTheUserSet,
         "QT_QUICK_BACKEND is set to 'software'"},
        {{{"QT_QUICK_BACKEND", "rhi"}}, "no direct rendering", "llvmpipe", Graph::AsTheUserSet, "QT_QUICK_BACKEND"},
        {{{"QSG_RHI_BACKEND", "opengl"}}, "", none, Graph::AsTheUserSet, "QSG_RHI_BACKEND is set to 'opengl'"},
    };
    for (const auto& [environment, softwareOnly, renderer, graph, reason] : cases) {
        int asked = 0, probed = 0;
        const SceneGraphChoice choice =
            SceneGraphChoice::Decide(Environment(environment), {.softwareOnly =
                                                                    [&, softwareOnly = softwareOnly] {
                                                                        ++asked;
                                                                        return softwareOnly;
                                                                    },
                                                                .renderer =
                                                                    [&, renderer = renderer] {
                                                                        ++probed;
                                                                        return renderer;
                                                                    }});
        const std::string label = renderer.value_or("no context").toStdString();
        EXPECT_EQ(choice.graph, graph) << label;
        EXPECT_THAT(choice.Describe().toStdString(), testing::HasSubstr(reason)) << label;
        EXPECT_EQ(asked, graph == Graph::AsTheUserSet ? 0 : 1) << label;
        EXPECT_EQ(probed, graph == Graph::AsTheUserSet || !softwareOnly.isEmpty() ? 0 : 1) << label;
    }

    // A renderer with which the scene graph could not start is not tried again; another one is.
    for (const auto& [renderer, graph] :
         {std::pair{"AMD Radeon RX 6600", Graph::Software}, {"A New Card", Graph::Default}}) {
        const SceneGraphChoice choice = SceneGraphChoice::Decide(
            {}, {.softwareOnly = [] { return QString(); },
                 .renderer = [renderer = renderer] { return std::optional<QString>(renderer); },
                 .failedWith = [](const QString& failed) { return failed == "AMD Radeon RX 6600"; }});
        EXPECT_EQ(choice.graph, graph) << renderer;
        if (graph == Graph::Software) {
            EXPECT_EQ(choice.Describe(),
                      "The scene graph is the software one, as the scene graph could not start here "
                      "before (AMD Radeon RX 6600)");
        }
    }
}

QProcessEnvironment WithoutAChosenGraph(const VirtualDesktop& desktop) {
    QProcessEnvironment environment = desktop.environment;
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.general=true");
    return environment;
}

// Tells only the line looked for where it is missing: the whole log would be pages.
testing::AssertionResult Says(const std::string& log, const std::string& line) {
    if (log.find(line) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the log lacks \"" << line << '"';
}

std::string StopAndLog(Program& game) {
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
    return game.readAllStandardError().toStdString();
}

std::string LogUntilRunning(Program& game) {
    EXPECT_TRUE(game.Logs("AdsManagerOnInitialized"));
    return StopAndLog(game);
}

// An X server without direct rendering tells enough: OpenGL is not started to ask, unless LIBGL_ALWAYS_INDIRECT turns
// indirect rendering on, as OpenGL reads it.
TEST(SceneGraphChoice, TheRealWindowOnAVirtualDisplayIsDrawnInSoftware) {
    const Profile profile;
    const VirtualDesktop desktop;
    const QString memory = Paths::State("opengl.json");
    const struct {
        const char* indirect;
        bool asked;
        const char* reason;
    } cases[] = {
        {nullptr, false, "the X server offers OpenGL no direct rendering"},
        {"0", false, "the X server offers OpenGL no direct rendering"},
        {"No", false, "the X server offers OpenGL no direct rendering"},
        {"TRUE", true, "no OpenGL context can be made"},
        {"t", true, "no OpenGL context can be made"},
        {"T", true, "no OpenGL context can be made"},
        // Folded as Unicode would fold it, the long s reads as "yes"; OpenGL folds only ASCII letters.
        {"yeſ", false, "the X server offers OpenGL no direct rendering"},
    };
    for (const auto& [indirect, asked, reason] : cases) {
        QFile::remove(memory);
        QProcessEnvironment environment = WithoutAChosenGraph(desktop);
        environment.remove("LIBGL_ALWAYS_INDIRECT");
        if (indirect) environment.insert("LIBGL_ALWAYS_INDIRECT", indirect);
        Program game;
        game.setProcessEnvironment(environment);
        game.Start("pelmora", {"--verbose"});
        const std::string log = LogUntilRunning(game);
        const std::string label = indirect ? indirect : "unset";
        EXPECT_TRUE(Says(log, std::string("software one, as ") + reason)) << label;
        EXPECT_TRUE(Says(log, "Loading backend software")) << label;
        EXPECT_EQ(QFile::exists(memory), asked) << label;
    }
}

// Waits a while for the game to remember `expected`. Reading the log meanwhile keeps the game from waiting to write it.
testing::AssertionResult Remembers(Program& game, const Json& expected) {
    const QString memory = Paths::State("opengl.json");
    const QDeadlineTimer deadline(30'000);
    while (StateFile::Read(memory).value_or(Json()) != expected && !deadline.hasExpired()) game.waitForReadyRead(20);
    const Json remembered = StateFile::Read(memory).value_or(Json());
    if (remembered == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game remembers " << remembered.dump();
}

// Off the screen, OpenGL still reaches the display, and as no X server tells what it can do, OpenGL is asked.
TEST(SceneGraphChoice, OpenGLIsAskedOnceForADisplayAndTheAnswerCheckedAgainAfterTheFirstFrame) {
    const Profile profile;
    const VirtualDesktop desktop;
    QProcessEnvironment environment = WithoutAChosenGraph(desktop);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString memory = Paths::State("opengl.json");

    Program game;
    game.setProcessEnvironment(environment);
    game.Start("pelmora", {"--verbose"});
    const std::string log = LogUntilRunning(game);
    EXPECT_TRUE(Says(log, "software one, as OpenGL draws on the processor (llvmpipe"));
    EXPECT_TRUE(Says(log, "Loading backend software"));
    const Json remembered = StateFile::Read(memory).value_or(Json());
    ASSERT_THAT(JsonMember<QString>(remembered, "renderer").toStdString(), testing::HasSubstr("llvmpipe"));
    EXPECT_TRUE(JsonMember<bool>(remembered, "drawn"));

    Json stale = remembered;
    stale["renderer"] = "Some Graphics Card";
    StateFile::Write(memory, stale);
    game.Start("pelmora", {"--verbose"});
    ASSERT_TRUE(game.Logs("AdsManagerOnInitialized"));
    // The new answer is not the one that this start drew with, so it is not yet trusted.
    Json untried = remembered;
    untried["drawn"] = false;
    EXPECT_TRUE(Remembers(game, untried));
    const std::string laterLog = LogUntilRunning(game);
    EXPECT_TRUE(Says(laterLog, "Qt's default, as OpenGL draws on the graphics card (Some Graphics Card)"));
    EXPECT_EQ(StateFile::Read(memory).value_or(Json()), untried);
}

std::string LogOfTheShownGame(Program& game, const VirtualDesktop& desktop, const QByteArray& choice) {
    EXPECT_TRUE(game.Logs("AdsManagerOnInitialized", choice)) << "the log lacks \"" << choice.toStdString() << '"';
    EXPECT_TRUE(desktop.ShowsTheGame());
    return StopAndLog(game);
}

// With LIBGL_ALWAYS_INDIRECT, OpenGL can make no context on a virtual display, as where a card's driver has gone since
// it was remembered, or breaks until the next boot. The game opens all the same, and the start after it asks again.
TEST(SceneGraphChoice, ASceneGraphThatCannotStartGivesWayToTheSoftwareOne) {
    const Profile profile;
    const VirtualDesktop desktop;
    QProcessEnvironment environment = WithoutAChosenGraph(desktop);
    environment.insert("LIBGL_ALWAYS_INDIRECT", "1");
    const QString memory = Paths::State("opengl.json");
    const Json card = {{"display", "xcb " + desktop.environment.value("DISPLAY")}, {"renderer", "Some Graphics Card"}};
    constexpr char Failed[] = "The scene graph could not start (";
    constexpr char InSoftware[] = "software one, as the scene graph chosen first could not start";
    constexpr char NoContext[] = "software one, as no OpenGL context can be made";
    Program game;
    game.setProcessEnvironment(environment);

    Json drawnWith = card;
    drawnWith["drawn"] = true;
    StateFile::Write(memory, drawnWith);
    game.Start("pelmora", {"--verbose"});
    const std::string log = LogOfTheShownGame(game, desktop, InSoftware);
    EXPECT_TRUE(Says(log, "Qt's default, as OpenGL draws on the graphics card (Some Graphics Card)"));
    EXPECT_TRUE(Says(log, Failed));
    EXPECT_TRUE(Says(log, "Loading backend software"));
    // OpenGL did not name the card in that start, so the card is not remembered as failed.
    Json untried = card;
    untried["drawn"] = false;
    EXPECT_EQ(StateFile::Read(memory).value_or(Json()), untried);

    // Where OpenGL named the card in a start that could not draw with it, the start after it takes that answer again,
    // as where OpenGL names the same renderer, and opens one window, in software.
    Json failed = drawnWith;
    failed["failed"] = card["renderer"];
    StateFile::Write(memory, failed);
    game.Start("pelmora", {"--verbose"});
    const std::string next =
        LogOfTheShownGame(game, desktop, "software one, as the scene graph could not start here before (Some Graphics");
    EXPECT_FALSE(Says(next, Failed));
    EXPECT_EQ(JsonMember<QString>(StateFile::Read(memory).value_or(Json()), "failed"), "Some Graphics Card");

    // A start that did not draw leaves an answer that is asked again; so does a file that a start of old wrote.
    for (const Json& left : {untried, card}) {
        StateFile::Write(memory, left);
        game.Start("pelmora", {"--verbose"});
        EXPECT_FALSE(Says(LogOfTheShownGame(game, desktop, NoContext), Failed));
        EXPECT_EQ(StateFile::Read(memory).value_or(Json()),
                  Json({{"display", card["display"]}, {"renderer", nullptr}, {"drawn", true}}));
    }

    // A backend that the environment forces, where this machine lacks it, fails at every start. Qt would crash on a
    // Vulkan without a driver, so that is tried before the window is made.
    for (const auto& [backend, says] :
         {std::pair{"opengl", InSoftware}, {"vulkan", "no Vulkan instance can be made"}}) {
        QProcessEnvironment forced = environment;
        forced.insert("QSG_RHI_BACKEND", backend);
        for (const char* drivers : {"VK_DRIVER_FILES", "VK_ICD_FILENAMES"}) forced.insert(drivers, "/none.json");
        game.setProcessEnvironment(forced);
        game.Start("pelmora", {"--verbose"});
        const std::string log = LogOfTheShownGame(game, desktop, says);
        EXPECT_TRUE(Says(log, "as the environment sets it: QSG_RHI_BACKEND is set to '" + std::string(backend)));
        EXPECT_TRUE(Says(log, Failed));
        EXPECT_TRUE(Says(log, "Loading backend software"));
        EXPECT_FALSE(StateFile::Read(memory).value_or(Json()).contains("failed"));
    }
    EXPECT_TRUE(QDir(Paths::State("crashes")).isEmpty());
}

// Without LIBGL_ALWAYS_INDIRECT, OpenGL can draw a window on a virtual display, on the processor. A window that draws
// with the renderer remembered as failed, as where the user forces OpenGL, shows that it works again; a failure of
// another renderer stays.
TEST(SceneGraphChoice, AWindowDrawnWithTheRendererRememberedAsFailedForgetsTheFailure) {
    const Profile profile;
    const VirtualDesktop desktop;
    QProcessEnvironment environment = WithoutAChosenGraph(desktop);
    environment.remove("LIBGL_ALWAYS_INDIRECT");
    Program game;
    game.setProcessEnvironment(environment);
    game.Start("pelmora", {"--probe-opengl"});
    ASSERT_EQ(game.Finish(), 0);
    const QString renderer = QString::fromUtf8(game.readAllStandardOutput()).trimmed();
    ASSERT_THAT(renderer.toStdString(), testing::HasSubstr("llvmpipe"));

    const struct {
        const char* platform;
        const char* backend;
        QString remembered;
        QString failed;
        // What the file holds at last. Where the game takes the remembered answer, it asks again after the first frame,
        // so waiting for that answer waits for the first frame.
        Json expected;
    } cases[] = {
        {"xcb", "opengl", renderer, renderer, {{"renderer", renderer}, {"drawn", true}}},
        // Off the screen, no X server tells what OpenGL reaches, so the remembered card chooses Qt's default.
        {"offscreen",
         nullptr,
         "Some Graphics Card",
         "Another Graphics Card",
         {{"renderer", renderer}, {"drawn", false}, {"failed", "Another Graphics Card"}}},
    };
    for (const auto& [platform, backend, remembered, failed, expected] : cases) {
        const Json display = {{"display", platform + (' ' + desktop.environment.value("DISPLAY"))}};
        Json before = display;
        before.update(Json{{"renderer", remembered}, {"drawn", true}, {"failed", failed}});
        StateFile::Write(Paths::State("opengl.json"), before);
        QProcessEnvironment started = environment;
        started.insert("QT_QPA_PLATFORM", platform);
        if (backend) started.insert("QSG_RHI_BACKEND", backend);
        game.setProcessEnvironment(started);
        game.Start("pelmora", {"--verbose"});
        Json after = display;
        after.update(expected);
        EXPECT_TRUE(Remembers(game, after)) << platform;
        EXPECT_FALSE(Says(LogUntilRunning(game), "The scene graph could not start")) << platform;
    }
}

} // namespace
