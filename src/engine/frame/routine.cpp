/*
 * Runs nested coroutines as one job. Step resumes the innermost routine until it asks for a wait;
 * a routine that awaits another puts it on the chain, and one that finishes hands control, and its
 * exception if there is one, back to its parent.
 */
#include "engine/frame/routine.h"

#include <vector>

#include "engine/frame/frame_loop.h"
#include "log/engine_log.h"

namespace {

// Owns a routine and the chain of routines that it is waiting for, innermost last.
class RoutineJob : public Job {
public:
    RoutineJob(const QObject* owner, Routine routine) : Job(Phase::Routine, owner) {
        _chain.push_back(std::move(routine));
    }
    // Innermost first, as a child may refer to its parent's locals.
    ~RoutineJob() override {
        while (!_chain.empty()) _chain.pop_back();
    }

    void Step() override {
        if (!HasReached(_scale, _due)) return;
        while (IsActive()) {
            const Routine::Handle current = _chain.back().Get();
            current.resume();
            auto& promise = current.promise();
            if (current.done()) {
                Finish(promise.failure);
            } else if (promise.child) {
                // The loop goes round again, so the child starts within the same frame.
                _chain.emplace_back(std::exchange(promise.child, nullptr));
            } else {
                _scale = promise.wait.scale;
                _due = TimeOn(_scale) + promise.wait.seconds;
                return;
            }
        }
    }

private:
    // Takes the failure by value, because the pop destroys the promise that held it.
    void Finish(std::exception_ptr failure) {
        _chain.pop_back();
        if (!_chain.empty()) {
            // The parent's await_resume rethrows this when the loop resumes it.
            _chain.back().Get().promise().failure = std::move(failure);
            return;
        }
        Cancel();
        if (failure) std::rethrow_exception(failure);
    }

    std::vector<Routine> _chain;
    TimeScale _scale = TimeScale::Unscaled;
    double _due = 0;
};

// The body is a parameter and so lives in this coroutine's frame, which keeps the lambda's
// captures alive while its routine runs.
Routine Keeping(std::function<Routine()> body) {
    co_await body();
}

} // namespace

JobHandle StartRoutine(const QObject* owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(owner, std::move(routine));
    JobHandle handle = FrameLoop::Instance().Add(job);
    EngineLog::Guarded("Routine.Start", [&] { job->Step(); });
    return handle;
}

JobHandle StartRoutine(const QObject* owner, std::function<Routine()> body) {
    return StartRoutine(owner, Keeping(std::move(body)));
}

void StopAllRoutines(const QObject* owner) {
    FrameLoop::Instance().Cancel(Job::Phase::Routine, owner);
}
