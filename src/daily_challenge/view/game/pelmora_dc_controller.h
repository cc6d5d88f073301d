#pragma once

#include "daily_challenge/model/dc_benchmark_provider.h"
#include "daily_challenge/model/pelmora_level_info.h"
#include "daily_challenge/view/dc_controller.h"

class MenuScreen;

namespace Corvane::DailyChallenge {

// Joins the calendar to the game. It builds the calendar's context, chooses each day's level, turns a request to play
// into a game, and sends the calendar's analytics.
class PelmoraDCController {
public:
    PelmoraDCController(DCController& dcController, MenuScreen& menuScreen);
    ~PelmoraDCController();

    static StoreData& DailyProgress() { return DCSession::Instance().DailyProgress(); }
    // The day in the player's language, such as "Dec 26".
    static QString GetDateString(DateTime day);

    DCController& DcController() const { return _dcController; }
    DCData& Data() { return _dcData; }
    DateTime EarliestMonth() const { return _dcData.EarliestMonthDate(); }
    // Opens the calendar, unless it is open.
    void Activate();
    // The banner's action: today's game starts or continues without a question.
    void RunLevelForToday(bool isContinue);
    // The win screen has revealed the picture in `frame`.
    void OnWinAnimationComplete(const QQuickItem* frame);

    // For developers.
    void MoveMonth(int step) { _dcController.MoveMonth(step); }
    void SetTutorial(int step) { _dcController.PerformTutorAction(step); }
    void SetCupComplete() { _dcController.CompleteMonth(true); }

    // The game in hand was started from the start screen's banner.
    bool FromStartScreenPanel = false;

private:
    LevelInfoPtr ProvideLevel(DateTime day);
    void RequestPlaying(DateTime day, const LevelProgressPtr& progress);
    void OfferRestart(DateTime day, const LevelProgressPtr& progress);
    std::shared_ptr<PelmoraLevelInfo> PlayableLevel(DateTime day);
    void StartDay(DateTime day);

    DCController& _dcController;
    DCBenchmarkProvider _benchmarkProvider;
    DCData _dcData;
    bool _isClosed = true;
    QString _startScreenEvent;
    QObject _lifetime;
};

} // namespace Corvane::DailyChallenge
