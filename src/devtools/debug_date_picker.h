#pragma once

#include "base/date_time.h"
#include "devtools/infinite_slider.h"

// Five wheels that show the events' clock. That clock is the device's, so applying a date only checks that it exists.
class DebugDatePicker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InfiniteSlider* day MEMBER _day REQUIRED)
    Q_PROPERTY(InfiniteSlider* month MEMBER _month REQUIRED)
    Q_PROPERTY(InfiniteSlider* year MEMBER _year REQUIRED)
    Q_PROPERTY(InfiniteSlider* hour MEMBER _hour REQUIRED)
    Q_PROPERTY(InfiniteSlider* minute MEMBER _minute REQUIRED)

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void Init();
    void SetTime(DateTime time);
    // The first child, which rests at x = 0, shakes when there is no such date.
    Q_INVOKABLE void Apply();
    // Closes, and goes back to the start screen.
    Q_INVOKABLE void ResetTime();
    Q_INVOKABLE void Close() { setVisible(false); }

private:
    void Shake();

    InfiniteSlider* _day = nullptr;
    InfiniteSlider* _month = nullptr;
    InfiniteSlider* _year = nullptr;
    InfiniteSlider* _hour = nullptr;
    InfiniteSlider* _minute = nullptr;
};
