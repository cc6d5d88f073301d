#pragma once

#include <deque>
#include <set>

#include "daily_challenge/model/daily_analytics.h"
#include "daily_challenge/view/deck/month_controller.h"
#include "daily_challenge/view/deck/month_info_panel.h"
#include "daily_challenge/view/master_controller.h"
#include "daily_challenge/view/scroll/composite_scroll.h"

namespace Corvane::DailyChallenge {

// The months that the player pages through. A few pages serve any number of them: as the selection comes to one end of
// the deck, the page at the other end moves over and becomes the next month.
class MonthDeck {
public:
    MonthDeck(DCData& data, std::vector<MonthController*> calendarMonths, MasterController& master,
              MonthInfoPanel& monthBanner, const DailyAnalytics& analytics, CompositeScroll& scroller,
              double pageWidth);

    int DeckCapacity() const { return static_cast<int>(_calendarMonths.size()); }
    // Lays out the months from `firstDate` on. Selects `preferred` if it is among them, else the last.
    void FillDeck(DateTime firstDate, DateTime preferred);
    MonthController& SelectedMonth() const;
    // Shows the selected month anew, and selects its default day.
    void UpdateDeck();
    void Move(int amount, bool bySwipe);
    void AnimateDays(double delay);

    // After so many seconds, only the cups of these months (from 0) are needed.
    Signal<double, std::set<int>> OnUnloadCupsRequest;

private:
    void SetSelectedMonth(MonthController& page);
    void Step(int direction);
    void Recycle(int direction);
    void Bind(MonthController& page, const MonthController& neighbour, int direction);
    void InitPage(MonthController& page, DateTime month, double delay = 0);
    MonthController* PageOf(DateTime month) const;
    bool IsOnOffer(DateTime month) const;
    void ReportMonth(bool bySwipe);

    DCData& _data;
    std::vector<MonthController*> _calendarMonths;
    std::deque<MonthController*> _linkedMonths;
    MasterController& _master;
    MonthInfoPanel& _monthBanner;
    const DailyAnalytics& _analytics;
    CompositeScroll& _scroller;
    double _width;
    int _lastMonthInAnalytics = 0;
    QObject _lifetime;
};

} // namespace Corvane::DailyChallenge
