/*
 * Passes calls straight to the host, and queues messages for the main thread. The listener is
 * looked up only at delivery, so one registered in between still gets the message.
 */
#include "engine/io/native_port.h"

#include "engine/frame/main_thread_dispatcher.h"

NativeValue NativePort::Call(const NativeCall& call) {
    if (!_host) throw std::runtime_error("No host answers " + (call.className + "." + call.method).toStdString());
    return _host->Call(call);
}

void NativePort::Listen(const QObject* owner, const QString& object, const QString& method, Receiver receiver) {
    // A second Listen for the same pair replaces the first.
    _listeners[{object, method}] = {owner, std::move(receiver)};
}

void NativePort::SendMessage(const QString& object, const QString& method, const QString& text) {
    MainThreadDispatcher::Instance().Enqueue(&_lifetime, [this, object, method, text] {
        const auto found = _listeners.find({object, method});
        if (found == _listeners.end() || !found->second.owner) return;
        // A copy, since the receiver may call Listen for its own pair and replace the stored
        // function while it runs.
        const Receiver receiver = found->second.receiver;
        receiver(text);
    });
}
