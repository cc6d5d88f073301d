#pragma once

#include <optional>

#include "daily_challenge/model/daily_analytics.h"
#include "daily_challenge/view/dc_view.h"
#include "daily_challenge/view/deck/month_deck.h"
#include "daily_challenge/view/master_controller.h"

namespace Corvane::DailyChallenge {

// The calendar as the game sees it. The game opens and closes it around each daily game and reports the result; the
// controller chooses the months to show, flies a solved picture to its day, awards trophies and opens the tutorial.
class DCController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::DCView* view MEMBER view)
    Q_PROPERTY(Corvane::DailyChallenge::MasterController* masterController MEMBER masterController)
    Q_PROPERTY(Corvane::DailyChallenge::CompositeScroll* scroller MEMBER _scroller)
    Q_PROPERTY(QQuickItem* calendarMonths MEMBER _calendarMonths)
    Q_PROPERTY(Corvane::DailyChallenge::MonthInfoPanel* monthBanner MEMBER _monthBanner)

public:
    using QObject::QObject;

    // Once, before anything else. `culture` decides how analytics writes numbers.
    void Initialize(DCData& data, const QLocale& culture);
    void Open();
    void Close();
    // The game's own popups may interrupt the screen.
    bool AllowPopup() const { return _allowPopup; }
    DailyAnalytics& Analytics() { return _analytics.value(); }
    // Empty before Initialize.
    QString GetLocaleTextByID(const QString& key) const { return _dcData ? _dcData->GetValueByKey(key) : QString(); }

    // Plays the selected day.
    Q_INVOKABLE void RequestPlaying();
    Q_INVOKABLE void OpenTutorilByButton();

    void SaveLevelResult(const LevelProgressPtr& progress, DateTime day);
    // The day is solved. That is shown at once, or when the calendar next opens.
    void CompleteLevel(const LevelProgressPtr& progress, DateTime day);

    // For developers. The month operations work on the selected month, and need DCData::InitDebug.
    void MoveMonth(int step) { _monthDeck->Move(step, false); }
    // 0 opens the tutorial; any other step presses its button.
    void PerformTutorAction(int step);
    void CompleteBesidesLast() { FillMonth(_dcData->levelProgressCompleted, true, false); }
    void CompleteMonth(bool needAnimation = true) { FillMonth(_dcData->levelProgressCompleted, false, needAnimation); }
    void UncompleteMonth() { FillMonth(_dcData->levelProgressEmpty, false, false); }

    // The date has changed while the calendar was open.
    Signal<> OnNewDay;

    DCView* view = nullptr;
    MasterController* masterController = nullptr;

private:
    struct Completion {
        LevelProgressPtr progress;
        DateTime day;
    };

    void ConnectControllers();
    void CalculateCalendar();
    DateTime GetDeckFirstMonthDate();
    void FollowTheDate();
    void ShowCompletion();
    void HandleCompletedLevel(const LevelProgressPtr& progress, DateTime day);
    void OnTrophyCollected(DateTime month);
    void OpenTutorial(bool forced);
    void FillMonth(const LevelProgressPtr& progress, bool besidesLast, bool needAnimation);

    CompositeScroll* _scroller = nullptr;
    QQuickItem* _calendarMonths = nullptr;
    MonthInfoPanel* _monthBanner = nullptr;

    DCData* _dcData = nullptr;
    std::optional<DailyAnalytics> _analytics;
    std::optional<MonthDeck> _monthDeck;
    DateTime _lastCheckingDate;
    std::optional<Completion> _pendingCompletion;
    JobHandle _cupRelease;
    bool _isOpened = false;
    bool _allowPopup = false;
};

} // namespace Corvane::DailyChallenge
