#include "host/program/opengl_probe.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <xcb/xcb.h>

#include "host/state_file.h"

namespace {

constexpr int AnswerMilliseconds = 10'000;

QString DisplayName() {
    return QGuiApplication::platformName() + ' ' +
           qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
}

// As Mesa reads it, its bytes with only ASCII letters in either case: any other value, "0" and "no" among them, leaves
// direct rendering on.
bool AlwaysIndirect() {
    const QByteArray value = qgetenv("LIBGL_ALWAYS_INDIRECT");
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    constexpr std::string_view yes[] = {"t", "true", "y", "yes"};
    return value == "1" ||
           std::ranges::any_of(yes, [&](std::string_view word) { return std::ranges::equal(value, word, {}, lower); });
}

} // namespace

OpenGLProbe::OpenGLProbe(QString memory, QStringList asking)
    : _memory(std::move(memory)),
      _asking(asking.isEmpty() ? QStringList{QCoreApplication::applicationFilePath(), QString("--") + Option}
                               : std::move(asking)),
      _display(DisplayName()) {
    _child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

OpenGLProbe::~OpenGLProbe() {
    if (_child.state() == QProcess::NotRunning) return;
    _child.disconnect(); // A child cut short has no answer to remember.
    _child.kill();
    _child.waitForFinished();
}

std::optional<QString> OpenGLProbe::Renderer() {
    const std::optional<Json> stored = StateFile::Read(_memory);
    const Json remembered = stored.value_or(Json());
    const bool sameDisplay = JsonMember<QString>(remembered, "display") == _display;
    if (sameDisplay) _failed = JsonMember<QString>(remembered, "failed");
    if (sameDisplay && JsonMember<bool>(remembered, "drawn")) {
        _wasRemembered = true;
        const auto renderer = JsonMember<QString>(remembered, "renderer");
        _answer = renderer.isEmpty() ? std::nullopt : std::optional(renderer);
    } else {
        Start();
        _child.waitForFinished(AnswerMilliseconds);
        _answer = Read();
    }
    // A file that is there but could not be read is left as it is.
    if (stored) Remember(*_answer, false);
    return *_answer;
}

void OpenGLProbe::ConfirmWithFirstFrame(QQuickWindow& window) {
    if (!_answer) return;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this] {
            Remember(*_answer, true);
            if (_wasRemembered) Start();
        },
        Qt::SingleShotConnection);
    // A new answer is as yet untried, unless it is the one that this start has drawn with.
    QObject::connect(&_child, &QProcess::finished, &window, [this] {
        const std::optional<QString> renderer = Read();
        Remember(renderer, renderer == *_answer);
    });
}

bool OpenGLProbe::FailedWith(const QString& renderer) const {
    return !_failed.isEmpty() && renderer == _failed;
}

void OpenGLProbe::RememberFailure() {
    if (!_answer || !*_answer) return;
    if (!_wasRemembered) _failed = **_answer;
    Remember(*_answer, false);
}

void OpenGLProbe::ForgetFailureOnceDrawnWith(QQuickWindow& window) {
    // The window renders on this thread, with its context current until the frame is done.
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [this, &window] {
            // A software scene graph has no renderer to tell, and asking would load OpenGL for nothing.
            if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) return;
            QOpenGLContext* context = QOpenGLContext::currentContext();
            if (!context) return;
            const QString renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
            Json remembered = StateFile::Read(_memory).value_or(Json());
            const QString failed = JsonMember<QString>(remembered, "failed");
            if (JsonMember<QString>(remembered, "display") != _display || failed.isEmpty() || failed != renderer)
                return;
            remembered.erase("failed");
            // Else the answer remembered once this frame is shown would bring it back.
            _failed.clear();
            StateFile::Write(_memory, remembered);
        },
        static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::DirectConnection));
}

void OpenGLProbe::ConfirmFallbackWithFirstFrame(QQuickWindow& window) const {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [this] {
            Json remembered = StateFile::Read(_memory).value_or(Json());
            const QString failed = JsonMember<QString>(remembered, "failed");
            if (JsonMember<QString>(remembered, "display") != _display || failed.isEmpty() ||
                JsonMember<QString>(remembered, "renderer") != failed)
                return;
            remembered["drawn"] = true;
            StateFile::Write(_memory, remembered);
        },
        Qt::SingleShotConnection);
}

// On X, OpenGL reaches a graphics card only through the server's direct rendering or a vendor's extension of its own.
// A server that offers neither, as a virtual display does, leaves it the processor.
QString OpenGLProbe::WhySoftwareOnly() {
    const auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x && QGuiApplication::platformName() == "xcb" ? x->connection() : nullptr;
    if (!connection || AlwaysIndirect()) return {};
    const std::unique_ptr<xcb_list_extensions_reply_t, decltype(&std::free)> extensions(
        xcb_list_extensions_reply(connection, xcb_list_extensions(connection), nullptr), &std::free);
    if (!extensions) return {};
    for (auto name = xcb_list_extensions_names_iterator(extensions.get()); name.rem > 0; xcb_str_next(&name)) {
        const QByteArray text(xcb_str_name(name.data), xcb_str_name_length(name.data));
        if (text == "DRI2" || text == "DRI3" || text == "NV-GLX") return {};
    }
    return "the X server offers OpenGL no direct rendering";
}

int OpenGLProbe::Answer() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return EXIT_SUCCESS;
    std::printf("%s\n", reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return EXIT_SUCCESS;
}

void OpenGLProbe::Start() {
    _child.start(_asking.first(), _asking.mid(1));
}

// A child that fails or does not answer in time tells that OpenGL would not work here either.
std::optional<QString> OpenGLProbe::Read() {
    if (_child.state() != QProcess::NotRunning) _child.kill();
    _child.waitForFinished();
    if (_child.exitStatus() != QProcess::NormalExit || _child.exitCode() != EXIT_SUCCESS) return std::nullopt;
    const QString renderer = QString::fromUtf8(_child.readAllStandardOutput()).trimmed();
    if (renderer.isEmpty()) return std::nullopt;
    return renderer;
}

void OpenGLProbe::Remember(const std::optional<QString>& renderer, bool drawn) const {
    Json remembered = {{"display", _display}, {"renderer", renderer ? Json(*renderer) : Json()}, {"drawn", drawn}};
    if (!_failed.isEmpty()) remembered["failed"] = _failed;
    StateFile::Write(_memory, remembered);
}
