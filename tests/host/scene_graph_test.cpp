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
        std::optional<QString> renderer;
        Graph graph;
        const char* reason;
    } cases[] = {
        {{}, "llvmpipe (LLVM 15.0.6, 256 bits)", Graph::Software, "processor (llvmpipe (LLVM 15.0.6, 256 bits))"},
        {{}, "softpipe", Graph::Software, "processor"},
        {{}, "Mesa Software Rasterizer (SWRAST)", Graph::Software, "processor"},
        {{}, none, Graph::Software, "no OpenGL context"},
        {{}, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", Graph::Default, "graphics card (AMD Radeon"},
        {{}, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Graph::Default, "graphics card"},
        {{{"QT_QUICK_BACKEND", ""}}, "llvmpipe", Graph::Software, "processor"},
        {{{"QT_QUICK_BACKEND", "software"}},
         "NVIDIA GeForce",
         Graph::AsTheUserSet,
         "QT_QUICK_BACKEND is set to 'software'"},
        {{{"QT_QUICK_BACKEND", "rhi"}}, "llvmpipe", Graph::AsTheUserSet, "QT_QUICK_BACKEND"},
        {{{"QSG_RHI_BACKEND", "opengl"}}, none, Graph::AsTheUserSet, "QSG_RHI_BACKEND is set to 'opengl'"},
    };
    for (const auto& [environment, renderer, graph, reason] : cases) {
        int probes = 0;
        const SceneGraphChoice choice = SceneGraphChoice::Decide(Environment(environment), [&, renderer = renderer] {
            ++probes;
            return renderer;
        });
        const std::string label = renderer.value_or("no context").toStdString();
        EXPECT_EQ(choice.graph, graph) << label;
        EXPECT_THAT(choice.Describe().toStdString(), testing::HasSubstr(reason)) << label;
        EXPECT_EQ(probes, graph == Graph::AsTheUserSet ? 0 : 1) << label;
    }
}

// Without a graphics card, as here, the real window is drawn by the software scene graph. The renderer is remembered
// for the display, and a remembered one is asked again after the first frame.
TEST(SceneGraphChoice, TheRealWindowAsksOpenGLRemembersTheAnswerAndChecksItAgain) {
    const Profile profile;
    const VirtualDesktop desktop;
    QProcessEnvironment environment = desktop.environment;
    environment.remove("QT_QUICK_BACKEND");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.general=true");
    const QString memory = Paths::State("opengl.json");

    Program game;
    game.setProcessEnvironment(environment);
    game.Start("pelmora", {"--verbose"});
    ASSERT_TRUE(game.Logs("AdsManagerOnInitialized"));
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
    const std::string log = game.readAllStandardError().toStdString();
    EXPECT_THAT(log, testing::HasSubstr("software one, as OpenGL draws on the processor (llvmpipe"));
    EXPECT_THAT(log, testing::HasSubstr("Loading backend software"));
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
    game.terminate();
    EXPECT_EQ(game.Finish(), 0);
    const std::string laterLog = game.readAllStandardError().toStdString();
    EXPECT_THAT(laterLog,
                testing::HasSubstr("Qt's default, as OpenGL draws on the graphics card (Some Graphics Card)"));
    EXPECT_THAT(laterLog, testing::HasSubstr("Using QRhi with backend OpenGL"));
    EXPECT_EQ(StateFile::Read(memory).value_or(Json()), remembered);
}

} // namespace
