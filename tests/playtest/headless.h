#pragma once

#include <memory>

#include <QGuiApplication>
#include <QTemporaryDir>

// Qt, set up to draw in memory with no display. A process makes one, before any game.
class HeadlessApplication {
public:
    HeadlessApplication() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); // A window asks to be drawn at once, not some milliseconds later.
        if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", _runtimeFolder.path().toUtf8());
        _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments);
    }

private:
    QTemporaryDir _runtimeFolder; // Qt warns when there is none.
    int _argumentCount = 1;
    char _name[8] = "pelmora";
    char* _arguments[2] = {_name, nullptr};
    std::unique_ptr<QGuiApplication> _application;
};
