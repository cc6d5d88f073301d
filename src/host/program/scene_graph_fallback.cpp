#include "host/program/scene_graph_fallback.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <QGuiApplication>
#include <QVulkanInstance>
#include <unistd.h>

#include "log/d.h"

void SceneGraphFallback::SoftwareInPlaceOfAMissingVulkan() {
    // Qt tells the API that it would give its default scene graph, even where another scene graph is asked for.
    QString backend = QQuickWindow::sceneGraphBackend();
    if (backend.isEmpty()) backend = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (backend == "software" || QQuickWindow::graphicsApi() != QSGRendererInterface::Vulkan) return;
    QVulkanInstance vulkan;
    if (vulkan.create()) return;
    D::LogWarning(D::Tag::Visual, QString("The scene graph could not start (no Vulkan instance can be made: %1), so "
                                          "the game draws in software")
                                      .arg(vulkan.errorCode()));
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void SceneGraphFallback::Watch(QQuickWindow& window, std::function<void()> failed) {
    QObject::connect(&window, &QQuickWindow::sceneGraphError, &window,
                     [failed = std::move(failed)](QQuickWindow::SceneGraphError, const QString& message) {
                         D::LogWarning(D::Tag::Visual, "The scene graph could not start (" + message +
                                                           "), so the game starts again, drawing in software");
                         failed();
                         // The failure can come before the event loop runs, which would not see an exit called now.
                         QMetaObject::invokeMethod(
                             qGuiApp, [] { QGuiApplication::exit(ExitToStartAgain); }, Qt::QueuedConnection);
                     });
}

QString SceneGraphFallback::StartAgainInSoftware(const QStringList& arguments) {
    QList<QByteArray> texts;
    for (const QString& argument : arguments) texts.append(argument.toLocal8Bit());
    texts.append(QByteArray("--") + Option);
    std::vector<char*> pointers;
    for (QByteArray& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    // The program that is running, even where a newer one has been installed over it since.
    execv("/proc/self/exe", pointers.data());
    return std::strerror(errno);
}
