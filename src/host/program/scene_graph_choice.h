#pragma once

#include <functional>
#include <optional>

#include <QProcessEnvironment>

// Which scene graph draws the window: Qt's default, or the software one. Nearly everything on the screen is painted on
// the processor already, so OpenGL on a software rasteriser only adds a second pass over every pixel of every frame.
struct SceneGraphChoice {
    enum class Graph { AsTheUserSet, Default, Software };
    Graph graph = Graph::Default;
    QString reason;

    // What the machine tells, each asked only when the answer is still open.
    struct Machine {
        // Why OpenGL can only draw on the processor, where that is certain without starting it; else empty.
        std::function<QString()> softwareOnly;
        // OpenGL's name for its renderer, or none where no context can be made.
        std::function<std::optional<QString>()> renderer;
        // Whether the scene graph could not start where OpenGL named that renderer before.
        std::function<bool(const QString&)> failedWith;
    };
    // What the user set in `environment` wins, and then the machine is not asked.
    static SceneGraphChoice Decide(const QProcessEnvironment& environment, const Machine& machine);
    // The software one, whatever the environment sets, as the one chosen first could not start.
    static SceneGraphChoice AfterAFailure();

    // For the log: the choice and why.
    QString Describe() const;
    // Takes effect for the windows made after it.
    void Apply() const;
};
