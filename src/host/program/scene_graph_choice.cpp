#include "host/program/scene_graph_choice.h"

#include <QQuickWindow>

namespace {

bool IsSoftwareRasteriser(const QString& renderer) {
    constexpr const char* names[] = {"llvmpipe", "softpipe", "swrast", "software"};
    return std::ranges::any_of(names, [&](const char* name) { return renderer.contains(name, Qt::CaseInsensitive); });
}

} // namespace

SceneGraphChoice SceneGraphChoice::Decide(const QProcessEnvironment& environment, const Probe& probe) {
    for (const char* name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (const QString value = environment.value(name); !value.isEmpty())
            return {.graph = Graph::AsTheUserSet, .reason = QString("%1 is set to '%2'").arg(name, value)};
    }
    const std::optional<QString> renderer = probe();
    if (!renderer) return {.graph = Graph::Software, .reason = "no OpenGL context can be made"};
    // With a GPU the default stays: on a window of 1440 x 2880 the software scene graph's full repaints miss 60 Hz.
    if (!IsSoftwareRasteriser(*renderer))
        return {.graph = Graph::Default, .reason = "OpenGL draws on the graphics card (" + *renderer + ")"};
    return {.graph = Graph::Software, .reason = "OpenGL draws on the processor (" + *renderer + ")"};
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
    if (graph == Graph::Software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
