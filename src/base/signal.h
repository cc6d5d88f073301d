#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

// An event with any number of listeners, called in the order in which they connected. A listener belongs to an owner
// and is never called once that owner is gone. Listeners may connect, disconnect or destroy anything while it is
// raised.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { DisconnectAll(); }

    void Connect(const QObject* owner, std::function<void(Args...)> handler) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
        _listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(handler)}));
    }

    void Disconnect(const QObject* owner) {
        for (const auto& listener : _listeners) {
            if (listener->owner == owner) listener->owner.clear();
        }
    }

    void DisconnectAll() {
        for (const auto& listener : _listeners) listener->owner.clear();
    }

    void Emit(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->owner) listener->handler(args...);
        }
    }

private:
    struct Listener {
        QPointer<const QObject> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};
