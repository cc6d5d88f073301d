#pragma once

#include <functional>
#include <map>
#include <variant>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "base/singleton.h"

// An argument or a result of a native call; the first alternative is "nothing".
using NativeValue = std::variant<std::monostate, bool, int64_t, double, QString>;

struct NativeCall {
    QString className;
    QString method;
    std::vector<NativeValue> arguments;

    bool operator==(const NativeCall&) const = default;
};

// The device's side of the port.
class NativeHost {
public:
    virtual ~NativeHost() = default;
    // Throws when the call fails or is not known.
    virtual NativeValue Call(const NativeCall& call) = 0;
};

// The one way between the game and its device: calls go out and block until they return; answers come back later as
// text messages to a named receiver.
class NativePort : public Singleton<NativePort> {
public:
    using Receiver = std::function<void(const QString& text)>;

    NativeHost* Host() const { return _host; }
    void SetHost(NativeHost* host) { _host = host; }

    // Main thread only. Throws what the host throws, and when there is no host.
    NativeValue Call(const NativeCall& call);

    // The receiver runs on the main thread, in the frame after the message was sent, in the order of sending.
    void Listen(const QObject* owner, const QString& object, const QString& method, Receiver receiver);
    // From any thread. A message that nobody listens to is dropped.
    void SendMessage(const QString& object, const QString& method, const QString& text);

private:
    struct Listener {
        QPointer<const QObject> owner;
        Receiver receiver;
    };

    NativeHost* _host = nullptr;
    std::map<std::pair<QString, QString>, Listener> _listeners;
    QObject _lifetime;
};
