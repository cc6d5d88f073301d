/*
 * Parses the command line, prepares Qt and hands over to Play, which builds the helpers, chooses
 * how the scene graph draws, creates App and runs the event loop. The exit code of that loop
 * carries the result back: ExitToStartAgain makes main start the program once more in software,
 * and other codes are returned as they are. A standard exception from Play becomes a message and
 * EXIT_FAILURE.
 */
#include <cstdio>

#include <QScreen>

#include "app/app.h"
#include "engine/frame/real_time_driver.h"
#include "engine/io/paths.h"
#include "host/program/command_line.h"
#include "host/program/data_folder_lock.h"
#include "host/program/desktop_window.h"
#include "host/program/display.h"
#include "host/program/opengl_probe.h"
#include "host/program/quit_signals.h"
#include "host/program/scene_graph_choice.h"
#include "host/program/scene_graph_fallback.h"
#include "host/services/fatal_signals.h"
#include "log/d.h"

namespace {

// The locals are destroyed in reverse order, so the lock is held until App is gone, and probe and
// graph outlive the window whose callbacks refer to them.
int Play(const CommandLine& commandLine) {
    const DataFolderLock lock(Paths::Data());
    const FatalSignals fatalSignals;
    const QuitSignals quitSignals([] { QGuiApplication::exit(); });
    OpenGLProbe probe(Paths::State("opengl.json"));
    // With drawInSoftware the choice is made at once, and Decide is not called with the
    // environment and the probe.
    const SceneGraphChoice graph =
        commandLine.drawInSoftware
            ? SceneGraphChoice::AfterAFailure()
            : SceneGraphChoice::Decide(
                  QProcessEnvironment::systemEnvironment(),
                  {.softwareOnly = OpenGLProbe::WhySoftwareOnly,
                   .renderer = [&probe] { return probe.Renderer(); },
                   .failedWith = [&probe](const QString& renderer) { return probe.FailedWith(renderer); }});
    D::Log(D::Tag::Visual, graph.Describe());
    // Must come before App, whose constructor already shows the window.
    graph.Apply();
    SceneGraphFallback::SoftwareInPlaceOfAMissingVulkan();
    const QSize room = QGuiApplication::primaryScreen()->availableSize();
    App app({.engine = {.now = RealTimeDriver::SystemTime(),
                        .seed = std::random_device()(),
                        .windowSize = DesktopWindow::InitialSize(room, commandLine.tablet),
                        .useSoundDevice = true},
             .tablet = commandLine.tablet});
    DesktopWindow::Adopt(GameWindow::Instance(), commandLine.tablet);
    probe.ConfirmWithFirstFrame(GameWindow::Instance());
    probe.ForgetFailureOnceDrawnWith(GameWindow::Instance());
    if (commandLine.drawInSoftware) {
        probe.ConfirmFallbackWithFirstFrame(GameWindow::Instance());
    } else {
        // Once is enough: the software scene graph needs nothing that could be missing. A scene graph that the user
        // forces is not remembered as failed: it fails at every start while it is set.
        SceneGraphFallback::Watch(GameWindow::Instance(), [&probe, &graph] {
            if (graph.graph == SceneGraphChoice::Graph::Default) probe.RememberFailure();
        });
    }
    app.StartBehindSplash();
    RealTimeDriver driver;
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Qt takes its own options out of argv.
    const QStringList arguments(argv, argv + argc);
    const auto commandLine = CommandLine::Parse(arguments, PELMORA_VERSION);
    // exitCode is set when the program should end here. Zero sends the message to the standard
    // output, other codes to the error stream.
    if (commandLine.exitCode) {
        std::fprintf(*commandLine.exitCode == 0 ? stdout : stderr, "%s\n", qUtf8Printable(commandLine.message));
        return *commandLine.exitCode;
    }
    if (commandLine.verbose) D::SetFilter([](D::LogType, D::Tag) { return true; });

    // Rendering on the main thread keeps Qt's animations on the game's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication::setApplicationVersion(PELMORA_VERSION);
    QGuiApplication::setDesktopFileName(PELMORA_APP_ID);
    const auto application = ConnectToDisplay(argc, argv);
    // A run that only probes OpenGL ends here, before Play, so it does not take the data folder
    // lock.
    if (commandLine.probeOpenGL) return OpenGLProbe::Answer();
    try {
        const int code = Play(commandLine);
        if (code != SceneGraphFallback::ExitToStartAgain) return code;
        // Play has returned, so its DataFolderLock is already destroyed when the new start is
        // made. Coming back from this call counts as a failure.
        const QString why = SceneGraphFallback::StartAgainInSoftware(arguments);
        std::fprintf(stderr, "Pelmora could not start again to draw in software: %s.\n", qUtf8Printable(why));
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
