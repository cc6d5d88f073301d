#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// Measures in milliseconds, from its making. On a busy machine the processor time is the figure to trust.
class Stopwatch {
public:
    // `processorClock` may be that of another process.
    explicit Stopwatch(clockid_t processorClock = CLOCK_PROCESS_CPUTIME_ID) : _clock(processorClock) {}

    double Real() const { return Read(CLOCK_MONOTONIC) - _realStart; }
    double Processor() const { return Read(_clock) - _processorStart; }

private:
    static double Read(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    clockid_t _clock;
    double _realStart = Read(CLOCK_MONOTONIC);
    double _processorStart = Read(_clock);
};

// Repeated measurements of one thing.
class Samples {
public:
    void Add(double value) { _sorted.insert(std::ranges::upper_bound(_sorted, value), value); }
    void AddProcessorTimeOf(const std::function<void()>& job) {
        const Stopwatch watch;
        job();
        Add(watch.Processor());
    }

    size_t Count() const { return _sorted.size(); }
    // These throw when there are none.
    double Percentile(size_t percent) const { return _sorted.at(std::min(Count() * percent / 100, Count() - 1)); }
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }

private:
    std::vector<double> _sorted;
};
