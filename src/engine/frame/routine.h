#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/frame/clock.h"
#include "engine/frame/job.h"

// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    double seconds = 0;
    TimeScale scale = TimeScale::Unscaled;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitSeconds(double seconds) {
    return {seconds, TimeScale::Game};
}
inline Wait WaitRealSeconds(double seconds) {
    return {seconds, TimeScale::Unscaled};
}

// A coroutine that the frame loop resumes. It can co_await a Wait or another Routine:
//
//     Routine Lamp::Blink(int times) {
//         while (!IsReady()) co_await NextFrame();
//         for (int i = 0; i < times; ++i) co_await WaitSeconds(0.5);
//     }
//     StartRoutine(this, Blink(3));
//
// Take parameters by value. The locals of a stopped routine are destroyed at the end of the frame, possibly after its
// owner. g++ 12 frees twice a temporary in a co_await expression that holds a string: name it in a local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ChildResult : std::suspend_always {
            promise_type* parent;
            void await_resume() const {
                if (parent->failure) std::rethrow_exception(std::exchange(parent->failure, nullptr));
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        ChildResult await_transform(Routine&& routine) {
            child = routine.Release();
            return {{}, this};
        }

        Wait wait;
        Handle child; // Passes at once to the job that runs this routine.
        std::exception_ptr failure;
    };

    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other.Release()) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    Handle Get() const { return _handle; }

private:
    Handle Release() { return std::exchange(_handle, nullptr); }

    Handle _handle;
};

// Runs the routine at once as far as its first wait, and then on from frame to frame.
JobHandle StartRoutine(const QObject* owner, Routine routine);
// The same for a lambda that is a coroutine; its captures live as long as the routine.
JobHandle StartRoutine(const QObject* owner, std::function<Routine()> body);
void StopAllRoutines(const QObject* owner);
