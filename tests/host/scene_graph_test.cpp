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

std::string LogUntilRunning(Program& game) {
    EXPECT_TRUE(game.Logs("AdsManagerOnInitialized"));
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
    return game.readAllStandardError().toStdString();
}

// An X server without direct rendering tells enough: OpenGL is not started to ask.
TEST(SceneGraphChoice, TheRealWindowOnAVirtualDisplayIsDrawnInSoftware) {
    const Profile profile;
    const VirtualDesktop desktop;
    Program game;
    game.setProcessEnvironment(WithoutAChosenGraph(desktop));
    game.Start("pelmora", {"--verbose"});
    const std::string log = LogUntilRunning(game);
    EXPECT_TRUE(Says(log, "software one, as the X server offers OpenGL no direct rendering"));
    EXPECT_TRUE(Says(log, "Loading backend software"));
    EXPECT_FALSE(QFile::exists(Paths::State("opengl.json")));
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

    Json stale = remembered;
    stale["renderer"] = "Some Graphics Card";
    StateFile::Write(memory, stale);
    game.Start("pelmora", {"--verbose"});
    ASSERT_TRUE(game.Logs("AdsManagerOnInitialized"));
    const QDeadlineTimer deadline(30'000);
    // Reading the log meanwhile keeps the game from waiting to write it.
    while (StateFile::Read(memory).value_or(Json()) != remembered && !deadline.hasExpired()) game.waitForReadyRead(20);
    const std::string laterLog = LogUntilRunning(game);
    EXPECT_TRUE(Says(laterLog, "Qt's default, as OpenGL draws on the graphics card (Some Graphics Card)"));
    EXPECT_EQ(StateFile::Read(memory).value_or(Json()), remembered);
}

} // namespace
