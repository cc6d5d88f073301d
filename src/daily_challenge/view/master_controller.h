/*
 * Ties the calendar's controllers together. The template fills the pointers through the
 * properties, and Init then hands the shared data and this object to the controllers, which keep
 * both and reach one another through here. The pointers must therefore be set before Init runs.
 */
#pragma once

#include <QObject>

#include "daily_challenge/view/grid/calendar_controller.h"
#include "daily_challenge/view/parts/sound_controller.h"
#include "daily_challenge/view/parts/texture_provider.h"
#include "daily_challenge/view/trophy/reward_controller.h"
#include "daily_challenge/view/trophy/win_controller.h"
#include "daily_challenge/view/tutorial/dc_tutor_controller.h"

namespace Corvane::DailyChallenge {

// Holds the controllers of the calendar screen, as its template names them, so that each can reach the others.
class MasterController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Corvane::DailyChallenge::CalendarController* calendarController MEMBER calendarController)
    Q_PROPERTY(Corvane::DailyChallenge::DCTutorController* tutorController MEMBER tutorController)
    Q_PROPERTY(Corvane::DailyChallenge::WinController* winController MEMBER winController)
    Q_PROPERTY(Corvane::DailyChallenge::RewardController* rewardedController MEMBER rewardedController)
    Q_PROPERTY(Corvane::DailyChallenge::SoundController* soundController MEMBER soundController)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* controlsAnimator MEMBER controlsAnimator)
    Q_PROPERTY(QQuickItem* calendarScreen MEMBER calendarScreen)

public:
    using QObject::QObject;

    // The controllers are initialised in the order of the list. During its own Init a controller
    // can already reach all the others, but those further down the list do not have their data
    // yet. None of the five may be null, as each is called without a check.
    void Init(DCData& data) {
        for (BaseController* controller : std::initializer_list<BaseController*>{
                 calendarController, tutorController, rewardedController, soundController, winController}) {
            controller->Init(data, *this);
        }
    }

    CalendarController* calendarController = nullptr;
    DCTutorController* tutorController = nullptr;
    WinController* winController = nullptr;
    RewardController* rewardedController = nullptr;
    SoundController* soundController = nullptr;
    // Moves the buttons around the grid.
    AnimationPlayer* controlsAnimator = nullptr;
    // All that the trophy popup covers.
    QQuickItem* calendarScreen = nullptr;
    // Held by value, so its cached pictures last as long as this object and are shared by the
    // controllers that ask here.
    TextureProvider textureProvider;
};

} // namespace Corvane::DailyChallenge
