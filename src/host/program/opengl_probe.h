#pragma once

#include <optional>

#include <QProcess>
#include <QQuickWindow>

// Asks OpenGL for the name of its renderer. Asking loads the driver, which costs tens of milliseconds and tens of
// megabytes that would stay, so a child process asks, and the answer is remembered for the display that gave it.
// A remembered answer is trusted only once a start has drawn a frame on it: a driver that has gone since can keep the
// window from drawing at all, and the next start must not take the same answer blindly. A renderer that OpenGL named in
// a start whose window's scene graph could not start is remembered too, as where OpenGL works off the screen but not in
// a window of a remote or virtual display, so that the starts after it draw in software at once.
class OpenGLProbe {
public:
    // `memory` is the file that keeps the answer. `asking` is the command that prints the name, this program with
    // Option unless another is given.
    explicit OpenGLProbe(QString memory, QStringList asking = {});
    ~OpenGLProbe();

    // The remembered answer for this display, where a start has drawn with it, or else a new one; none where no
    // context can be made. Until this start draws, the answer is remembered as not drawn with.
    std::optional<QString> Renderer();
    // Once `window` has shown its first frame, the answer is remembered as drawn with. A remembered one is then asked
    // again, for the next start: so a driver installed since is seen.
    void ConfirmWithFirstFrame(QQuickWindow& window);
    // Whether a window's scene graph could not start on this display where OpenGL named `renderer`.
    bool FailedWith(const QString& renderer) const;
    // The scene graph chosen by the answer could not start. Where OpenGL named the renderer in this start, later starts
    // on this display draw in software while it names the same one. A remembered answer is only left not drawn with: it
    // may be of a driver that breaks until the next boot, and the next start asks again.
    void RememberFailure();
    // Once `window` has drawn a frame with OpenGL, a renderer remembered as failed on this display is forgotten where
    // it is the one drawn with, as where the user forces OpenGL: it works again.
    void ForgetFailureOnceDrawnWith(QQuickWindow& window);
    // Of the start in software after such a failure: once `window` has shown its first frame, the failed answer counts
    // as drawn with, so that the next start takes it without asking again.
    void ConfirmFallbackWithFirstFrame(QQuickWindow& window) const;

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
    QStringList _asking;
    QString _display;
    // The renderer with which a scene graph could not start on this display, as remembered.
    QString _failed;
    // What Renderer() answered, if it was asked.
    std::optional<std::optional<QString>> _answer;
    bool _wasRemembered = false;
    QProcess _child;
};
