#pragma once

#include <functional>

#include "base/date_time.h"

// How happy hours help: not at all, with bonus lives for each new game, or by making mistakes free.
enum class HhMode { Default, Bonus, Unlimited };

// Where a round is offered: on the win screen to a regular player, or on the start screen to one who comes back.
enum class HhType { Session, Return };

// Happy hours are rounds of limited time in which games get help with lives. A round starts when the player accepts
// its popup.
class IHhController {
public:
    virtual ~IHhController() = default;

    virtual DateTime HhLastRoundFinishDate() const = 0;
    // A round is running now.
    virtual bool IsHhStarted() const = 0;
    // The mode of the running round; `Default` between rounds.
    virtual HhMode HeartsModeForGame() const = 0;
    // The mode of this player's rounds.
    virtual HhMode HappyHoursMode() const = 0;
    virtual int BonusLivesCountForNewGame() const = 0;
    virtual bool CanStartHhEvent(HhType type) = 0;
    // `onAccepted`, if given, runs once the round has started.
    virtual void ShowStartHhPopUp(std::function<void()> onAccepted) = 0;
    // Tells the player, once, that the round is over.
    virtual void TryShowFinishHhPopUp() = 0;
};

// For a player who gets no happy hours.
class HhDummyController final : public IHhController {
public:
    DateTime HhLastRoundFinishDate() const override { return DateTime::Min(); }
    bool IsHhStarted() const override { return false; }
    HhMode HeartsModeForGame() const override { return HhMode::Default; }
    HhMode HappyHoursMode() const override { return HhMode::Default; }
    int BonusLivesCountForNewGame() const override { return 0; }
    bool CanStartHhEvent(HhType) override { return false; }
    void ShowStartHhPopUp(std::function<void()>) override {}
    void TryShowFinishHhPopUp() override {}
};
