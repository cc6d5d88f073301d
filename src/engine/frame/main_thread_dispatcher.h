#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include <QObject>
#include <QPointer>

#include "base/singleton.h"

// Takes actions from any thread and runs them on the main thread, in order, at the start of its next frame.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
public:
    // The owner must be alive during this call; the action is dropped if it is gone by the next frame.
    void Enqueue(const QObject* owner, std::function<void()> action);
    void RunQueued();

private:
    struct Queued {
        QPointer<const QObject> owner;
        std::function<void()> action;
    };

    std::mutex _mutex;
    std::vector<Queued> _queue;
};
