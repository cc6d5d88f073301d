/*
 * Works out a day's state and sets the cell's items to match. Init can run again on the same cell
 * for another month. It ends in SelectDay, which must not run before it, as it reads the colours
 * that Init sets.
 */
#include "daily_challenge/view/grid/calendar_day.h"

namespace Corvane::DailyChallenge {

using enum CalendarDayState;

void CalendarDay::Init(const DailyConfig& config, DateTime targetDate, DateTime selectedMonthDate,
                       const LevelInfoPtr& levelInfo, const LevelProgressPtr& progress) {
    // Kept as a pointer, so the config must outlive the cell's use of it.
    _colors = &config.dailyColorScheme;
    _targetDate = targetDate;
    _state = GetDayState(selectedMonthDate, targetDate, progress.get());
    setVisible(_state != Incorrect);
    SetInteractable(_state == Opened || _state == Completed);

    _dayDate->SetText(_colors->numberedStates.contains(_state) ? Number() : QString());
    // A day without progress, or in a state other than Opened, gives 0, which hides the ring.
    const float solved = progress && _state == Opened ? progress->GetProgress() : 0;
    _ring->setVisible(solved > 0);
    _ring->SetProgress(_colors->progressBackColor, _colors->progressFillColor, solved);
    SetCompletedContent(_state == Completed ? levelInfo : nullptr);
    _selectedObject->SetColor(_colors->mainSkinColor);
    _completeSelection->setProperty("borderColor", _colors->mainSkinColor);
    // Repeated because the new state may need the other frame or text colour.
    SelectDay(_isSelected);
}

void CalendarDay::SelectDay(bool selected) {
    // A hidden cell drops its selection, and does not regain it when it is next filled.
    _isSelected = selected && _state != Incorrect;
    _selectedObject->setVisible(_isSelected && _state != Completed);
    _completeSelection->setVisible(_isSelected && _state == Completed);
    _dayDate->SetColor(_state == Locked ? _colors->calendarTextDisable
                       : _isSelected    ? _colors->calendarTextSelected
                                        : _colors->calendarTextUnselected);
}

void CalendarDay::SetCompletedContent(const LevelInfoPtr& levelInfo) {
    _completedObject->setVisible(_state == Completed);
    // Stores the new level and compares the old one, so that the same level does not fetch its
    // icon again.
    if (std::exchange(_picturedLevel, levelInfo) == levelInfo) return;
    _completedObject->SetTexture(levelInfo ? levelInfo->GetLevelIcon() : QImage());
}

} // namespace Corvane::DailyChallenge
