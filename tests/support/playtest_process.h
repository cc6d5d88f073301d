#pragma once

#include <csignal>
#include <functional>
#include <optional>

#include <QElapsedTimer>

#include "base/json.h"
#include "support/program.h"

// The playtest program in a process of its own, on the folders of the current Profile, driven one command at a time.
// While it waits for an answer it serves the test's own events, so that an HttpServer of the test answers the game.
// It can be given a moment at which it is killed, wherever it then is.
class PlaytestProcess : public Program {
public:
    explicit PlaytestProcess(const QStringList& arguments = {}) {
        _clock.start();
        Start("playtest", arguments);
    }
    ~PlaytestProcess() override {
        if (state() != NotRunning) ::kill(static_cast<pid_t>(processId()), SIGKILL);
        waitForFinished();
    }

    // SIGKILL ends the process this many milliseconds after the start, or after the moment at which `from` first holds.
    void KillAt(qint64 milliseconds, std::function<bool()> from = {}) {
        _killAt = milliseconds;
        _from = std::move(from);
    }
    bool Killed() const { return _killed; }

    // The answer, or nothing once the process has ended.
    std::optional<Json> Send(const QByteArray& command) {
        if (state() == NotRunning) return std::nullopt;
        write(command + '\n');
        setReadChannel(StandardOutput);
        while (!canReadLine()) {
            if (_from && _from()) {
                *_killAt += _clock.elapsed();
                _from = {};
            }
            if (_killAt && !_from && _clock.elapsed() >= *_killAt) {
                ::kill(static_cast<pid_t>(processId()), SIGKILL);
                _killed = true;
                waitForFinished();
                return std::nullopt;
            }
            if (state() == NotRunning) return std::nullopt;
            QCoreApplication::processEvents();
            waitForReadyRead(1);
        }
        return ParseJson(readLine());
    }

private:
    QElapsedTimer _clock;
    std::optional<qint64> _killAt;
    std::function<bool()> _from;
    bool _killed = false;
};
