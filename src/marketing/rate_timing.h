#pragma once

#include <functional>

class TrackingData;

// Decides whether a win is a good moment to ask for a rating. Until the first question it looks at how often the
// player ran out of lives, counted in windows that each reach from one such decision to the next.
class RateTiming {
public:
    explicit RateTiming(TrackingData& data) : _data(data) {}

    void OnFirstSession();
    void AddOulEventToCounter();
    void SetModuleWantsDialog(bool wanted);
    bool TryToShowRateDialog(int levelsFinished, std::function<void()> onComplete);

private:
    struct OutOfLives {
        int current = 0;
        long long previousSum = 0;
    };

    bool IsGoodTimeForRate(int levelsFinished);
    OutOfLives GetPastOulCounterAndIterate();

    TrackingData& _data;
};
