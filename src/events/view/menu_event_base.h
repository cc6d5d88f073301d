#pragma once

#include "engine/items/confetti.h"
#include "events/model/live_seasonal_event_passport.h"
#include "events/view/image_gradient.h"
#include "ui/menu_screen.h"
#include "ui/popups/menu_custom_popup.h"

// What the screens of both kinds of event share. A screen shows the event that was current when it was made and closes
// when that event ends. It starts the event's levels, and celebrates a card or medal that has been won.
class MenuEventBase : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only its subclasses are screens")
    Q_PROPERTY(LocalizedRichText* caption MEMBER _caption)
    Q_PROPERTY(ImageGradient* backGradient MEMBER _backGradient)
    Q_PROPERTY(Confetti* confetti MEMBER _confetti)

public:
    using MenuScreen::MenuScreen;
    ~MenuEventBase() override;

    // Goes straight into the event's first level. Its screen waits, unseen, under the game.
    static void StartDefaultLevel(const LiveSeasonalEventPassport& passport);

    Q_INVOKABLE void OpenTutorial();
    void OnReturnToScreen() override;

protected:
    // The hooks below run only on a screen that has an event.
    virtual void SetupScreen() = 0;
    // The player may have solved something since the last time.
    virtual void RefreshContent() = 0;
    // Leads up to OpenWinPopup. The screen takes no input from now until that popup has been closed.
    virtual void Celebrate(int container, EventReward reward) = 0;
    virtual void OnCelebrationOver() {}

    void OnCreated() override;
    void OnActivate() override;
    void OnAppear() override;

    // The screen is being opened only to lie under a game: it explains and celebrates nothing yet.
    static bool IsSilent();
    // A level that was opened before asks whether to go on or to restart.
    void PlayLevel(QPoint coord);
    void SolveCard(int container);
    // A picture without a frame is a medal.
    MenuCustomPopup* OpenWinPopup(const QString& picture, const QString& frame, EventReward reward);
    // The progress of a container's levels, by their number.
    std::function<float(int)> ProgressOf(int container) const;

    LiveSeasonalEventPassport* _eventData = nullptr;
    Confetti* _confetti = nullptr;

private:
    void StartLevel(QPoint coord, bool restart);
    bool IsOnTop() const;
    void OpenTutorialIfDue();
    bool CloseIfEventIsOver();
    void FinishCelebration();

    LocalizedRichText* _caption = nullptr;
    ImageGradient* _backGradient = nullptr;
    JobHandle _everySecondTracker;
    bool _animationInProgress = false;
    bool _winPopupOpened = false;
};
