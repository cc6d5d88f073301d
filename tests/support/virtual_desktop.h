#pragma once

#include <QDeadlineTimer>
#include <QPointF>
#include <QProcess>
#include <QSize>
#include <QThread>

// An X server in memory, and a mouse on it. Its usual screen gives the game a window of 540 x 1080.
class VirtualDesktop {
public:
    explicit VirtualDesktop(QSize screen = {1200, 1200}) {
        const QString layout = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
        _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", layout, "-nolisten", "tcp"});
        if (!_server.waitForReadyRead(60'000)) throw std::runtime_error("Xvfb did not start.");
        environment.insert("DISPLAY", ':' + QString::fromUtf8(_server.readLine().trimmed()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // At exit the X and D-Bus plugins leave allocations in modules that are already unloaded, so a leak report
        // could not tell them from ours; the tests in this process watch our own code for leaks.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }
    ~VirtualDesktop() {
        _server.terminate();
        _server.waitForFinished();
    }

    void Click(QPointF point) const {
        QProcess mouse;
        mouse.setProcessEnvironment(environment);
        mouse.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Pelmora", "mousemove", "--window", "%1",
                                QString::number(qRound(point.x())), QString::number(qRound(point.y())), "click", "1"});
        if (!mouse.waitForFinished() || mouse.exitCode() != 0) throw std::runtime_error("xdotool could not click.");
    }

    // Waits a while for the game's window to be shown. A window that goes while the search walks the list, as the
    // OpenGL probe's can, ends that search with an error, so it is searched for again.
    bool ShowsTheGame() const {
        const QDeadlineTimer deadline(30'000);
        while (!deadline.hasExpired()) {
            QProcess search;
            search.setProcessEnvironment(environment);
            search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Pelmora"});
            if (!search.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
                search.kill();
                search.waitForFinished();
                return false;
            }
            if (search.exitStatus() == QProcess::NormalExit && search.exitCode() == 0) return true;
            QThread::msleep(50);
        }
        return false;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    QProcess _server;
};
