/*
 * Swaps the queue out under the lock and runs it unlocked, so an action may enqueue another
 * without deadlock; that one waits for the next run.
 */
#include "engine/frame/main_thread_dispatcher.h"

#include "log/engine_log.h"

void MainThreadDispatcher::Enqueue(const QObject* owner, std::function<void()> action) {
    const std::lock_guard lock(_mutex);
    _queue.push_back({owner, std::move(action)});
}

void MainThreadDispatcher::RunQueued() {
    std::vector<Queued> due;
    {
        const std::lock_guard lock(_mutex);
        due.swap(_queue);
    }
    for (const Queued& queued : due) {
        if (queued.owner) EngineLog::Guarded("MainThreadDispatcher.RunQueued", queued.action);
    }
}
