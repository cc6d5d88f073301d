/*
 * Settles which scene graph draws by asking one question at a time and stopping at the first that
 * decides: the environment, what is known without a driver, then OpenGL's name for its renderer.
 * The outcome carries its reason, which ends up in the sentence for the log, and is handed to Qt
 * in a separate step.
 */
#include "host/program/scene_graph_choice.h"

#include <QQuickWindow>

namespace {

// Part of the name is enough, in either case: "LLVMpipe (LLVM 15)" counts.
bool IsSoftwareRasteriser(const QString& renderer) {
    constexpr const char* names[] = {"llvmpipe", "softpipe", "swrast", "software"};
    return std::ranges::any_of(names, [&](const char* name) { return renderer.contains(name, Qt::CaseInsensitive); });
}

} // namespace

SceneGraphChoice SceneGraphChoice::Decide(const QProcessEnvironment& environment, const Machine& machine) {
    for (const char* name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        // An empty variable counts as unset, and where both are set the first is the one named.
        if (const QString value = environment.value(name); !value.isEmpty())
            return {.graph = Graph::AsTheUserSet, .reason = QString("%1 is set to '%2'").arg(name, value)};
    }
    if (const QString why = machine.softwareOnly(); !why.isEmpty()) return {.graph = Graph::Software, .reason = why};
    const std::optional<QString> renderer = machine.renderer();
    if (!renderer) return {.graph = Graph::Software, .reason = "no OpenGL context can be made"};
    // The test for an empty function comes first, since calling one would throw. A graphics card
    // is turned down here too, before its name could earn it the default.
    if (machine.failedWith && machine.failedWith(*renderer))
        return {.graph = Graph::Software, .reason = "the scene graph could not start here before (" + *renderer + ")"};
    // With a GPU the default stays: in a 1440 x 2880 window the software scene graph took 14 ms of the processor for a
    // frame (99th percentile) over a few screens, against 6 ms at 540 x 1080, so a slower machine would miss 60 Hz.
    if (!IsSoftwareRasteriser(*renderer))
        return {.graph = Graph::Default, .reason = "OpenGL draws on the graphics card (" + *renderer + ")"};
    return {.graph = Graph::Software, .reason = "OpenGL draws on the processor (" + *renderer + ")"};
}

SceneGraphChoice SceneGraphChoice::AfterAFailure() {
    return {.graph = Graph::Software, .reason = "the scene graph chosen first could not start"};
}

QString SceneGraphChoice::Describe() const {
    switch (graph) {
        case Graph::AsTheUserSet:
            return "The scene graph is as the environment sets it: " + reason;
        case Graph::Default:
            return "The scene graph is Qt's default, as " + reason;
        case Graph::Software:
            return "The scene graph is the software one, as " + reason;
    }
    return reason;
}

void SceneGraphChoice::Apply() const {
    // The other two choices leave Qt to itself, which reads those variables on its own.
    if (graph == Graph::Software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
