/*
 * Fills five wheels from the events' clock and checks the date they are turned to. Apply leads to
 * ResetTime for a real date, and to an error in the log and a shake for any other. ResetTime fills
 * the wheels from the clock again before it closes the picker.
 */
#include "devtools/debug_date_picker.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "events/model/seasonal_event_manager.h"
#include "log/d.h"
#include "ui/menu_controller.h"

void DebugDatePicker::Init() {
    SetTime(SeasonalEventManager::SeasonalTime());
}

void DebugDatePicker::SetTime(DateTime time) {
    _day->SetValue(time.Day());
    _month->SetValue(time.Month());
    _year->SetValue(time.Year());
    _hour->SetValue(time.Hour());
    _minute->SetValue(time.Minute());
}

void DebugDatePicker::Apply() {
    if (DateTime::TryCreate(_year->Value(), _month->Value(), _day->Value(), _hour->Value(), _minute->Value()))
        return ResetTime();
    D::LogError(Format("There is no such date: {0}.{1}.{2}", _day->Value(), _month->Value(), _year->Value()));
    Shake();
}

void DebugDatePicker::Shake() {
    constexpr int Swings = 6;
    constexpr double Seconds = 0.9, Reach = 100, Elasticity = 0.8;
    QQuickItem* body = childItems().first();
    Tweens::Kill(this, true);
    const Tween shake = Tweens::Sequence(this);
    for (int swing = 0; swing < Swings; ++swing) {
        // The swings change sides and shrink to nothing: 100, -64, 60, -32, 20, 0. The last one
        // brings the body back to its resting place.
        const double reach = Reach * (Swings - 1 - swing) / (Swings - 1) * (swing % 2 == 0 ? 1 : -Elasticity);
        shake.Append(Tweens::To(body, "x", reach, Seconds / Swings));
    }
}

void DebugDatePicker::ResetTime() {
    Init();
    Close();
    MenuController::Instance().BackToScreen("Main Menu");
}
