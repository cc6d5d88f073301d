/*
 * Flies the picture of a solved level to its day. Show stores the progress and date, sets the text
 * and icon, and starts Fly, which moves the picture in two legs through Travel. The stored pair is
 * sent out when the picture lands or the app is paused. Init comes first, as it connects the pause
 * signal.
 */
#include "daily_challenge/view/trophy/win_controller.h"

#include <QEasingCurve>

#include "base/format.h"
#include "daily_challenge/view/master_controller.h"
#include "engine/app_state.h"

namespace Corvane::DailyChallenge {

namespace {

constexpr double TranslatingDelay = 0.75;
constexpr double TranslatingTime = 0.5;

} // namespace

void WinController::Init(DCData& data, MasterController& master) {
    BaseController::Init(data, master);
    AppState::Instance().PauseChanged.Connect(this, [this](bool paused) {
        if (paused) OnQuitFromWinscreen.Emit(_progress, _date);
    });
}

void WinController::Show(LevelProgressPtr progress, const LevelInfoPtr& levelInfo, DateTime date,
                         std::function<QPointF()> target) {
    _progress = std::move(progress);
    _date = date;
    _txtComplete->SetKey("dc_complete_no_reward", Format(_dcData->GetValueByKey("full_date"), date.Day(),
                                                         _dcData->MonthName(date), date.Year()));
    // A missing level or a null icon leaves the previous texture in place.
    if (const QImage icon = levelInfo ? levelInfo->GetLevelIcon() : QImage(); !icon.isNull())
        _winObject->SetTexture(icon);
    setVisible(true);
    _animator->Play("Show");
    _masterController->soundController->PlayWinTransition(0.5);
    // An earlier flight must end here, or two routines would move the same picture and both report
    // a landing.
    StopAllRoutines(this);
    StartRoutine(this, Fly(std::move(target)));
}

void WinController::Hide() {
    // This also keeps the landing signal of an unfinished flight from being sent.
    StopAllRoutines(this);
    setVisible(false);
}

// The target is asked for late because the screen is still sliding into place when the picture appears.
Routine WinController::Fly(std::function<QPointF()> target) {
    // g++ 12 evaluates both arms of a conditional inside a co_await expression, so the start is chosen first.
    const auto winRect = std::exchange(_winRect, std::nullopt);
    // The win rectangle serves one flight. Without it the first leg runs from the start rectangle
    // to itself, so the picture rests there for 0.75 seconds.
    const QRectF start = winRect ? mapRectFromScene(*winRect) : _startRect;
    co_await Travel(start, _startRect, TranslatingDelay, QEasingCurve::OutQuart);
    QRectF cell(0, 0, _landingSize, _landingSize);
    cell.moveCenter(mapFromScene(target()));
    co_await Travel(_startRect, cell, TranslatingTime, QEasingCurve::InOutCubic);
    setVisible(false);
    OnLevelCompletedRelease.Emit(_progress, _date);
}

Routine WinController::Travel(QRectF from, QRectF to, double seconds, QEasingCurve ease) {
    _winObject->setSize(_startRect.size());
    for (double timer = 0; timer < seconds; timer += Time::Delta()) {
        const double part = ease.valueForProgress(timer / seconds);
        _winObject->setPosition(from.center() + (to.center() - from.center()) * part -
                                _winObject->boundingRect().center());
        // The item keeps its start size and only its scale changes: from a width of 400 to 100,
        // halfway gives 250 / 400 = 0.625. The start width must not be zero.
        _winObject->setScale(std::lerp(from.width(), to.width(), part) / _startRect.width());
        co_await NextFrame();
    }
}

} // namespace Corvane::DailyChallenge
