/*
 * Fills the month's header line and turns arrow taps into requests to move by -1 or 1 month, which
 * it leaves to its listeners.
 */
#include "daily_challenge/view/deck/month_info_panel.h"

#include "base/format.h"

namespace Corvane::DailyChallenge {

void MonthInfoPanel::componentComplete() {
    QQuickItem::componentComplete();
    _leftArrow->Clicked.Connect(this, [this] { OnMonthMoveRequest.Emit(-1); });
    _rightArrow->Clicked.Connect(this, [this] { OnMonthMoveRequest.Emit(1); });
}

void MonthInfoPanel::SetInfo(const MonthData& month, const DCData& data) {
    _txtDate->SetText(data.MonthAndYear(month.FirstDate()));
    _txtResult->SetText(Format("{0}/{1}", month.LevelsCompletes(), month.LevelsTotal()));
    // QML reads this through the collected property, so it is set before statusChanged makes the
    // bindings read it again.
    _collected = month.IsComplete();
    emit statusChanged();
}

void MonthInfoPanel::SwitchArrows(bool left, bool right) {
    _leftArrow->setVisible(left);
    _rightArrow->setVisible(right);
}

} // namespace Corvane::DailyChallenge
