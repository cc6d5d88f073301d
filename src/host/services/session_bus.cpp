/*
 * Shows desktop notifications and holds off the screen saver through asynchronous D-Bus calls.
 * SetKeepScreenAwake records the wish in _awake and compares it with _cookie, which is set while
 * the screen saver is held off. When the reply to Inhibit arrives it runs again, so a wish that
 * changed meanwhile is still met.
 */
#include "host/services/session_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>

namespace {

const QString AppName = QStringLiteral("Pelmora");

// Asking for a bus that is not there would have one launched.
bool HasBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

QDBusPendingCall Call(const QString& service, const QString& method, const QVariantList& arguments) {
    // One word fills three places: "ScreenSaver" gives the service and interface
    // org.freedesktop.ScreenSaver and the path /org/freedesktop/ScreenSaver.
    const QString name = "org.freedesktop." + service;
    QDBusMessage message = QDBusMessage::createMethodCall(name, "/org/freedesktop/" + service, name, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void SessionBus::Notify(const QString& title, const QString& body, const QString& imageFile) {
    if (!HasBus()) return;
    constexpr uint ReplacesNothing = 0;
    constexpr int DefaultTimeout = -1;
    QVariantMap hints;
    if (QFileInfo(imageFile).isFile()) hints["image-path"] = imageFile;
    // D-Bus arguments are typed, so the id has to be a uint and the hints a map even when empty.
    Call("Notifications", "Notify",
         {AppName, ReplacesNothing, QString("pelmora"), title, body, QStringList(), hints, DefaultTimeout});
}

void SessionBus::SetKeepScreenAwake(bool awake) {
    _awake = awake;
    // While Inhibit is unanswered only the wish is recorded; asking twice would bring two cookies,
    // and there is room for one.
    if (_asking || awake == _cookie.has_value() || !HasBus()) return;
    if (!awake) {
        Call("ScreenSaver", "UnInhibit", {*_cookie});
        _cookie.reset();
        return;
    }

    _asking = true;
    auto* watcher =
        new QDBusPendingCallWatcher(Call("ScreenSaver", "Inhibit", {AppName, QString("Solving a puzzle")}), &_lifetime);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_lifetime, [this, watcher] {
        watcher->deleteLater();
        _asking = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // The cookie stays empty and nothing is retried here, which could go round endlessly; the
        // next call with true asks again.
        if (reply.isError()) return;
        _cookie = reply.value();
        SetKeepScreenAwake(_awake); // The puzzle may have been left in the meantime.
    });
}
