#pragma once

#include <optional>

#include <QObject>
#include <QString>

// What the desktop does for the game over its session bus. With no bus, or nobody listening, nothing happens, and
// the game never waits for an answer.
class SessionBus {
public:
    ~SessionBus() { SetKeepScreenAwake(false); }

    // The picture is left out when there is no such file.
    static void Notify(const QString& title, const QString& body, const QString& imageFile);
    void SetKeepScreenAwake(bool awake);

private:
    bool _awake = false;
    bool _asking = false;
    // What the screen saver gave in return for holding off.
    std::optional<uint> _cookie;
    QObject _lifetime;
};
