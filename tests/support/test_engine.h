#pragma once

#include "engine/engine.h"
#include "playtest/player.h"
#include "support/profile.h"

// The engine alone, on new folders, for tests of what stands directly on it. For the whole game use a Profile and a
// Playtest.
struct TestEngine : Profile, Engine {
    TestEngine() : Engine({.now = DateTime(2026, 12, 26, 12)}) {}
    ~TestEngine() { window.ClearStage(); }

    // Puts an item written in QML on the stage; QtQuick and Pelmora.Engine are imported.
    template <class T = QQuickItem>
    T* Show(const QByteArray& qml) {
        QQmlComponent component(templates.QmlEngine());
        component.setData("import QtQuick; import Pelmora.Engine; " + qml, {});
        return Templates::Create<T>(&component, window.Stage());
    }

    Player player;
};
