/*
 * Shows a long run of months with a few pages. The linked pages always follow each other by one
 * month and lie side by side; when the selection nears an end of the run, the page at the far end
 * is moved over and given the next month. The selected month itself is kept in the shared data,
 * and the pages are looked up by it. FillDeck must come first, since the other operations expect
 * at least one linked page.
 */
#include "daily_challenge/view/deck/month_deck.h"

#include <algorithm>

#include "engine/frame/clock.h"
#include "log/engine_log.h"

namespace Corvane::DailyChallenge {

MonthDeck::MonthDeck(DCData& data, std::vector<MonthController*> calendarMonths, MasterController& master,
                     MonthInfoPanel& monthBanner, const DailyAnalytics& analytics, CompositeScroll& scroller,
                     double pageWidth)
    : _data(data),
      _calendarMonths(std::move(calendarMonths)),
      _master(master),
      _monthBanner(monthBanner),
      _analytics(analytics),
      _scroller(scroller),
      _width(pageWidth) {
    master.calendarController->OnDaySelected.Connect(&_lifetime, [this](DateTime day) {
        // A tap on a day still to come is ignored.
        if (day <= Time::Today()) _master.calendarController->SelectDay(day);
    });
    monthBanner.OnMonthMoveRequest.Connect(&_lifetime, [this](int step) { Move(step, false); });
    scroller.OnSelectedPageChanged.Connect(&_lifetime, [this](int step) { Move(step, true); });
    scroller.OnScrollStarted.Connect(&_lifetime, [this] {
        for (MonthController* page : _linkedMonths) page->setVisible(true);
    });
    scroller.OnScrollFinished.Connect(&_lifetime, [this] {
        // Goes through all the pages, not just the linked ones, so pages left out of a shorter
        // deck are hidden too.
        for (MonthController* page : _calendarMonths) page->setVisible(page == &SelectedMonth());
    });
}

void MonthDeck::FillDeck(DateTime firstDate, DateTime preferred) {
    _linkedMonths = {_calendarMonths.front()};
    // The first page keeps the x it has, and each further page is placed one width to the right of
    // the one before.
    InitPage(*_linkedMonths.front(), firstDate);
    // The deck may stay shorter than its capacity: with room for 5, a start in April and June as
    // the latest month, it gets 3 pages.
    for (int i = 1; i < DeckCapacity() && IsOnOffer(firstDate.AddMonths(i)); ++i) {
        Bind(*_calendarMonths[i], *_linkedMonths.back(), 1);
        _linkedMonths.push_back(_calendarMonths[i]);
    }
    MonthController* restored = PageOf(preferred);
    if (restored) EngineLog::Info("[DAILY]Restore current month");
    SetSelectedMonth(restored ? *restored : *_linkedMonths.back());
    _scroller.InstantMove(&SelectedMonth());
    _scroller.Switch(_linkedMonths.size() > 1);
}

MonthController& MonthDeck::SelectedMonth() const {
    MonthController* page = PageOf(_data.selectedMonthDate);
    return page ? *page : *_linkedMonths.back();
}

void MonthDeck::UpdateDeck() {
    // Any of the pages may be the one whose trophy was just collected.
    for (MonthController* page : _linkedMonths) InitPage(*page, page->FirstDate());
    SetSelectedMonth(SelectedMonth());
}

void MonthDeck::Move(int amount, bool bySwipe) {
    // At most half the deck is crossed in one move: with 5 pages a request for 4 becomes 2. A
    // single page gives 0, so nothing moves.
    const int half = static_cast<int>(_linkedMonths.size()) / 2;
    const int steps = std::clamp(amount, -half, half);
    if (steps == 0) return;
    for (int i = 0; i < std::abs(steps); ++i) Step(steps > 0 ? 1 : -1);
    _scroller.MoveTo(&SelectedMonth());
    ReportMonth(bySwipe);
}

void MonthDeck::AnimateDays(double delay) {
    _master.calendarController->AnimateDays(delay);
    _monthBanner.PlayEscape(delay);
    _master.soundController->PlayCalendarAnimation();
}

void MonthDeck::SetSelectedMonth(MonthController& page) {
    const MonthData& month = page.Month();
    _data.selectedMonthDate = month.FirstDate();
    _master.calendarController->Calculate(month);
    _master.calendarController->ResetSelection(month);
    _monthBanner.SwitchArrows(IsOnOffer(month.FirstDate().AddMonths(-1)), IsOnOffer(month.FirstDate().AddMonths(1)));
    _monthBanner.SetInfo(month, _data);

    std::set<int> cups;
    // Several months may share a cup, and the set names it once. Cups outside the set may be
    // unloaded a second later.
    for (const MonthController* linked : _linkedMonths) cups.insert(linked->Month().CupIndex());
    OnUnloadCupsRequest.Emit(1, cups);
}

void MonthDeck::Step(int direction) {
    const DateTime next = _data.selectedMonthDate.AddMonths(direction);
    if (!IsOnOffer(next)) return;
    // A deck that was filled from the selected month has no page before it yet.
    if (!PageOf(next)) Recycle(direction);
    const DateTime beyond = next.AddMonths(direction);
    // Prepares the page after the next one. From March, April, May with April selected, a step
    // back selects March and turns the May page into February. With two pages this is left out,
    // because the page taken would be the one just being left.
    if (IsOnOffer(beyond) && !PageOf(beyond) && _linkedMonths.size() > 2) Recycle(direction);
    SetSelectedMonth(*PageOf(next));
    _master.soundController->PlayClick();
}

void MonthDeck::Recycle(int direction) {
    if (direction > 0) {
        // Bound before the rotation, while the last page is still the neighbour to continue from.
        // The rotation then restores the order of dates.
        Bind(*_linkedMonths.front(), *_linkedMonths.back(), direction);
        std::rotate(_linkedMonths.begin(), _linkedMonths.begin() + 1, _linkedMonths.end());
    } else {
        Bind(*_linkedMonths.back(), *_linkedMonths.front(), direction);
        std::rotate(_linkedMonths.begin(), _linkedMonths.end() - 1, _linkedMonths.end());
    }
}

void MonthDeck::Bind(MonthController& page, const MonthController& neighbour, int direction) {
    page.setX(neighbour.x() + _width * direction);
    // Its cup waits a moment, so that it is not decoded in the very frame that refills the grid.
    InitPage(page, neighbour.FirstDate().AddMonths(direction), 0.05);
}

void MonthDeck::InitPage(MonthController& page, DateTime month, double delay) {
    page.Init(_data.Month(month), _width, _master.textureProvider, delay);
}

MonthController* MonthDeck::PageOf(DateTime month) const {
    // Matches the exact first day of a month, so any other day finds no page.
    const auto page = std::ranges::find(_linkedMonths, month, &MonthController::FirstDate);
    return page == _linkedMonths.end() ? nullptr : *page;
}

bool MonthDeck::IsOnOffer(DateTime month) const {
    // Both ends are included.
    return month >= _data.EarliestMonthDate() && month <= DCData::LatestMonthDate();
}

void MonthDeck::ReportMonth(bool bySwipe) {
    const int monthsAgo = DateUtils::GetMonthsNumberBetween(_data.selectedMonthDate, DCData::LatestMonthDate());
    // The new distance is stored even when nothing is reported. After going 1 month back,
    // returning to the latest month is silent, and going back again is reported once more.
    if (std::exchange(_lastMonthInAnalytics, monthsAgo) == monthsAgo || monthsAgo == 0) return;
    // A month 2 back is reported as -2.
    _analytics.DCCalendarPreviousMonth(-monthsAgo, bySwipe ? "swipe" : "arrowType");
}

} // namespace Corvane::DailyChallenge
