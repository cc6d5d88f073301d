#pragma once

#include <functional>
#include <optional>

#include "base/date_time.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/frame/job.h"
#include "localization/localized_rich_text.h"

// How countdowns learn the dates of the current seasonal event. Whoever knows that event owns one of these; its
// functions answer nothing while there is no event.
struct CurrentEventDates : Singleton<CurrentEventDates> {
    std::function<std::optional<DateTime>()> StartDate;
    std::function<std::optional<DateTime>()> ExpirationDate;
};

// A label that counts down, once a second while it is shown, to the end or the start of the current event or to a time
// that its owner gives. The kit's CountdownLabel is its look.
class SeasonalEventTextCountdown : public LocalizedRichText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeadlineTime deadlineTime MEMBER _deadlineTime NOTIFY setupChanged)
    Q_PROPERTY(bool alwaysZero MEMBER _alwaysZero NOTIFY setupChanged)
    Q_PROPERTY(bool shortView MEMBER _shortView NOTIFY setupChanged)
    // A clock's hand, which jumps a quarter turn every second of an event's countdown.
    Q_PROPERTY(QQuickItem* arrowAnim MEMBER _arrowAnim NOTIFY setupChanged)

public:
    enum DeadlineTime { Expiration, Start, Manual };
    Q_ENUM(DeadlineTime)

    using LocalizedRichText::LocalizedRichText;

    // Writing it takes effect at the next tick.
    DateTime ManualTarget;
    // The time is up. A listener hears it once and is then dropped.
    Signal<> OnTimerFinished;

    void UpdateManualTime(DateTime time);
    void SetTime();

signals:
    void setupChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    std::optional<DateTime> GetTime() const;
    // Answers whether the time is up.
    bool ShowRemaining();
    void FollowVisibility();
    void AnimateArrow();

    DeadlineTime _deadlineTime = Manual;
    bool _alwaysZero = false;
    bool _shortView = false;
    QQuickItem* _arrowAnim = nullptr;
    JobHandle _timer;
};
