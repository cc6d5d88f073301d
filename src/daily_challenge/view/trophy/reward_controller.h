#pragma once

#include <deque>

#include "daily_challenge/view/parts/animation_player.h"
#include "daily_challenge/view/parts/base_controller.h"
#include "daily_challenge/view/parts/localized_text_field.h"
#include "engine/items/confetti.h"
#include "ui/pictures/raw_image.h"

namespace Corvane::DailyChallenge {

// Finds the months whose trophy is due, and presents them one after another until each is collected.
class RewardController : public Corvane::DailyChallenge::BaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::LocalizedTextField* txtBody MEMBER _txtBody)
    Q_PROPERTY(RawImage* imgTrophy MEMBER _imgTrophy)
    Q_PROPERTY(RawImage* imgTrophyLocked MEMBER _imgTrophyLocked)
    Q_PROPERTY(Confetti* sparkles MEMBER _sparkles)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* animator MEMBER _animator)

public:
    // The seconds from CheckCompletion to the popup's "Show".
    static constexpr double ShowDelay = 0.5;

    using BaseController::BaseController;

    // Saves the store. True when a trophy is on its way.
    bool CheckCompletion();
    bool IsPresenting() const { return _lastTrophyDate.has_value(); }

    // For the popup's button and its animation.
    Q_INVOKABLE void CollectReward();
    Q_INVOKABLE void HideCalendar();
    Q_INVOKABLE void BurstSparkles(int count);
    // Puts up the cup of the month on show: locked for 0, else won.
    Q_INVOKABLE void LockkCup(int value);

    Signal<DateTime> OnMonthTrophyCollected;

private:
    void ShowNext(double delay);
    void UpdateView();
    void ShowCup(RawImage* image, bool won);

    LocalizedTextField* _txtBody = nullptr;
    RawImage* _imgTrophy = nullptr;
    RawImage* _imgTrophyLocked = nullptr;
    Confetti* _sparkles = nullptr;
    AnimationPlayer* _animator = nullptr;

    std::deque<DateTime> _rewardedList;
    std::optional<DateTime> _lastTrophyDate;
};

} // namespace Corvane::DailyChallenge
