#pragma once

#include <QObject>

#include "economy/happy_hours/hh_controller.h"

// Keeps the rounds of happy hours. They all belong to one event: a window of days that opens with the first round and
// never opens again. A subclass says to whom, and when, a round is offered.
class BaseHhController : public IHhController {
public:
    DateTime HhLastRoundFinishDate() const override;
    bool IsHhStarted() const override;
    HhMode HeartsModeForGame() const override;
    int BonusLivesCountForNewGame() const override;
    bool CanStartHhEvent(HhType type) override;
    void ShowStartHhPopUp(std::function<void()> onAccepted) override;
    void TryShowFinishHhPopUp() override;

protected:
    // The event lasts as many days as the remote key says.
    BaseHhController(HhType type, const char* eventDurationKey, int defaultEventDuration);

    virtual bool CanStartEvent(DateTime now) = 0;
    virtual void StartHhEvent();

    static int DaysSinceLastRound(DateTime now);

private:
    DateTime HhFinishDate() const;
    QString PopUpName(const QString& stem) const;

    HhType _type;
    const char* _eventDurationKey;
    int _defaultEventDuration;
    QObject _lifetime;
};
