#pragma once

#include "daily_challenge/view/demo/dc_proxy.h"
#include "engine/items/canvas.h"

namespace Corvane::DailyChallenge {

// Runs the calendar without the game, for those who work on it: a day that is played is solved a second later. It has
// a store of its own, which is never saved.
class DemoController : public Canvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::DCController* dcController MEMBER _dcController)

public:
    static constexpr const char* Template = "daily_challenge/view/demo/DemoCalendar.qml";

    using Canvas::Canvas;

    // Once, when the template has been built.
    void Start();

private:
    void Play(DateTime day);

    DCController* _dcController = nullptr;
    StoreData _store;
    std::optional<DCProxy> _proxy;
};

} // namespace Corvane::DailyChallenge
