/*
 * Hosts the calendar with made-up levels and results. Start builds the proxy and opens the
 * calendar; a play request then comes back to Play, which waits and reports a solved record
 * through the proxy, and that opens the calendar again. The save callback does nothing.
 */
#include "daily_challenge/view/demo/demo_controller.h"

#include "engine/frame/timers.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr double GameSeconds = 1;

// Its picture is one colour, which goes round the hues in a month.
class DailyLevelInfo : public IDailyLevelInfo {
public:
    // The hue runs from 11 on day 1 to 341 on day 31, which stays within the 0 to 359 that fromHsv
    // takes.
    explicit DailyLevelInfo(DateTime day) : _hue(day.Day() * 11) {}

    QImage GetLevelIcon() const override {
        QImage icon(1, 1, QImage::Format_RGB32);
        icon.fill(QColor::fromHsv(_hue, 150, 240));
        return icon;
    }
    Json ToJson() const override { return _hue; }

private:
    int _hue;
};

// Solved from the start.
class DailyLevelProgress : public IDailyLevelProgress {
public:
    bool IsComplete() const override { return _complete; }
    bool IsStarted() const override { return _progress > 0; }
    float GetProgress() const override { return _progress; }
    void ResetCurrentProgress(bool resetCompletion) override {
        _progress = 0;
        if (resetCompletion) _complete = false;
    }
    Json ToJson() const override { return _progress; }

private:
    float _progress = 1;
    bool _complete = true;
};

} // namespace

void DemoController::Start() {
    const auto provideLevel = [](DateTime day) { return std::make_shared<DailyLevelInfo>(day); };
    _proxy.emplace(
        *_dcController, _store, provideLevel, [] {}, QLocale());
    _proxy->OnPlayRequested.Connect(this, [this](DateTime day) { Play(day); });
    SetReferenceResolution(_dcController->view->CurrentTier().referenceResolution);
    _proxy->Open();
}

void DemoController::Play(DateTime day) {
    // Input stays off until the timer fires, so that a second day cannot be chosen while the first
    // is pending.
    SetInputEnabled(false);
    Timers::After(this, GameSeconds, [this, day] {
        SetInputEnabled(true);
        _proxy->CompleteLevel(std::make_shared<DailyLevelProgress>(), day);
    });
}

} // namespace Corvane::DailyChallenge
