#pragma once

#include <memory>

#include <QGuiApplication>

// Qt, set up to draw in memory with no display. A process makes one, before any game.
class HeadlessApplication {
public:
    HeadlessApplication() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments);
    }

private:
    int _argumentCount = 1;
    char _name[8] = "pelmora";
    char* _arguments[2] = {_name, nullptr};
    std::unique_ptr<QGuiApplication> _application;
};
