#pragma once

#include <optional>

#include <QProcess>
#include <QQuickWindow>

// Asks OpenGL for the name of its renderer. Asking loads the driver, which costs tens of milliseconds and tens of
// megabytes that would stay, so a child process asks, and the answer is remembered for the display that gave it.
// A remembered answer is trusted only once a start has drawn a frame on it: a driver that has gone since can keep the
// window from drawing at all, and the next start must not take the same answer blindly.
class OpenGLProbe {
public:
    // `memory` is the file that keeps the answer.
    explicit OpenGLProbe(QString memory);
    ~OpenGLProbe();

    // The remembered answer for this display, where a start has drawn with it, or else a new one; none where no
    // context can be made. Until this start draws, the answer is remembered as not drawn with.
    std::optional<QString> Renderer();
    // Once `window` has shown its first frame, the answer is remembered as drawn with. A remembered one is then asked
    // again, for the next start: so a driver installed since is seen.
    void ConfirmWithFirstFrame(QQuickWindow& window);

    // Why OpenGL can only draw on the processor, where the display tells that without a driver; else empty.
    static QString WhySoftwareOnly();
    // The child's side, on a connected display: prints the name, or nothing where no context can be made.
    static int Answer();
    static constexpr const char* Option = "probe-opengl";

private:
    void Start();
    std::optional<QString> Read();
    void Remember(const std::optional<QString>& renderer, bool drawn) const;

    QString _memory;
    QString _display;
    // What Renderer() answered, if it was asked.
    std::optional<std::optional<QString>> _answer;
    bool _wasRemembered = false;
    QProcess _child;
};
