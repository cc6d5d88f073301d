#pragma once

#include "daily_challenge/model/calendar_month.h"
#include "daily_challenge/model/daily_config.h"
#include "daily_challenge/view/grid/progress_ring.h"
#include "daily_challenge/view/parts/animation_player.h"
#include "engine/items/rich_text.h"
#include "engine/items/rounded_rect.h"
#include "engine/items/tappable.h"
#include "ui/pictures/raw_image.h"

namespace Corvane::DailyChallenge {

// One cell of the calendar. It shows the day's number, a ring while the day is under way and its picture once it is
// solved, and it can be tapped from that day on.
class CalendarDay : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RichText* dayDate MEMBER _dayDate)
    Q_PROPERTY(Corvane::DailyChallenge::ProgressRing* progress MEMBER _ring)
    Q_PROPERTY(RawImage* completedObject MEMBER _completedObject)
    Q_PROPERTY(RoundedRect* selectedObject MEMBER _selectedObject)
    Q_PROPERTY(RoundedRect* completeSelection MEMBER _completeSelection)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* completeAnimator MEMBER _completeAnimator)
    Q_PROPERTY(QString lookText READ Number)

public:
    using Tappable::Tappable;

    // The level and the progress may be null.
    void Init(const DailyConfig& config, DateTime targetDate, DateTime selectedMonthDate, const LevelInfoPtr& levelInfo,
              const LevelProgressPtr& progress);
    void SelectDay(bool selected);
    void Animate(const QString& clip, double delay) { _completeAnimator->PlayAfter(delay, clip); }

    DateTime Date() const { return _targetDate; }
    CalendarDayState State() const { return _state; }

private:
    QString Number() const { return QString::number(_targetDate.Day()); }
    void SetCompletedContent(const LevelInfoPtr& levelInfo);

    RichText* _dayDate = nullptr;
    ProgressRing* _ring = nullptr;
    RawImage* _completedObject = nullptr;
    RoundedRect* _selectedObject = nullptr;
    RoundedRect* _completeSelection = nullptr;
    AnimationPlayer* _completeAnimator = nullptr;

    const DailyColorScheme* _colors = nullptr;
    DateTime _targetDate;
    CalendarDayState _state = CalendarDayState::Incorrect;
    bool _isSelected = false;
    LevelInfoPtr _picturedLevel;
};

} // namespace Corvane::DailyChallenge
