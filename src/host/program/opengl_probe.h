#pragma once

#include <optional>

#include <QProcess>
#include <QQuickWindow>

// Asks OpenGL for the name of its renderer. Asking loads the driver, which costs tens of milliseconds and tens of
// megabytes that would stay, so a child process asks, and the answer is remembered for the display that gave it.
class OpenGLProbe {
public:
    // `memory` is the file that keeps the answer.
    explicit OpenGLProbe(QString memory);
    ~OpenGLProbe();

    // The remembered answer for this display, or else a new one; none where no context can be made.
    std::optional<QString> Renderer();
    // A remembered answer is asked again once `window` has shown its first frame, for the next start: so a driver
    // installed since is seen.
    void RefreshAfterFirstFrame(QQuickWindow& window);

    // Why OpenGL can only draw on the processor, where the display tells that without a driver; else empty.
    static QString WhySoftwareOnly();
    // The child's side, on a connected display: prints the name, or nothing where no context can be made.
    static int Answer();
    static constexpr const char* Option = "probe-opengl";

private:
    void Start();
    std::optional<QString> Read();
    void Remember(const std::optional<QString>& renderer) const;

    QString _memory;
    QString _display;
    bool _wasRemembered = false;
    QProcess _child;
};
