#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

// Something that the frame loop carries on from frame to frame for an owner: a timer, a routine or a tween.
// It ends when it is cancelled or its owner is destroyed, even from inside its own callback.
class Job {
public:
    // Jobs run phase by phase, and within a phase in the order in which they began.
    enum class Phase { Timer, Update, Routine, Tween };

    Job(Phase phase, const QObject* owner) : _phase(phase), _owner(owner) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    virtual void Step() = 0;

    Phase GetPhase() const { return _phase; }
    const QObject* Owner() const { return _owner; }
    bool IsActive() const { return !_owner.isNull(); }
    void Cancel() { _owner.clear(); }

private:
    Phase _phase;
    QPointer<const QObject> _owner;
};

// Refers to a timer or a routine, or to nothing. Dropping the handle does not end the job.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : _job(std::move(job)) {}

    bool IsActive() const {
        const auto job = _job.lock();
        return job && job->IsActive();
    }
    void Cancel() const {
        if (const auto job = _job.lock()) job->Cancel();
    }

private:
    std::weak_ptr<Job> _job;
};
