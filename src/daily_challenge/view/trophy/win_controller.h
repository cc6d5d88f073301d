#pragma once

#include "daily_challenge/view/parts/animation_player.h"
#include "daily_challenge/view/parts/base_controller.h"
#include "daily_challenge/view/parts/localized_text_field.h"
#include "engine/frame/routine.h"
#include "ui/pictures/raw_image.h"

namespace Corvane::DailyChallenge {

// Shows a picture that was just solved, and flies it to its day in the grid. It is visible only meanwhile.
class WinController : public Corvane::DailyChallenge::BaseController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* winObject MEMBER _winObject)
    Q_PROPERTY(Corvane::DailyChallenge::LocalizedTextField* txtComplete MEMBER _txtComplete)
    Q_PROPERTY(Corvane::DailyChallenge::AnimationPlayer* animator MEMBER _animator)
    // Where the picture is shown before it flies, and how wide it is when it lands.
    Q_PROPERTY(QRectF startRect MEMBER _startRect NOTIFY startRectChanged)
    Q_PROPERTY(double landingSize MEMBER _landingSize)

public:
    using BaseController::BaseController;

    void Init(DCData& data, MasterController& master) override;
    // `target` gives the day's place in the window.
    void Show(LevelProgressPtr progress, const LevelInfoPtr& levelInfo, DateTime date, std::function<QPointF()> target);
    void Hide();
    // The picture's place on the game's win screen, in window pixels. The next Show sets out from there.
    void SetWinRect(const QRectF& rect) { _winRect = rect; }

    // The picture has landed.
    Signal<LevelProgressPtr, DateTime> OnLevelCompletedRelease;
    // The app is paused; the arguments are those of the latest Show.
    Signal<LevelProgressPtr, DateTime> OnQuitFromWinscreen;

signals:
    void startRectChanged();

private:
    Routine Fly(std::function<QPointF()> target);
    Routine Travel(QRectF from, QRectF to, double seconds, QEasingCurve ease);

    RawImage* _winObject = nullptr;
    LocalizedTextField* _txtComplete = nullptr;
    AnimationPlayer* _animator = nullptr;
    QRectF _startRect;
    double _landingSize = 0;

    std::optional<QRectF> _winRect;
    LevelProgressPtr _progress;
    DateTime _date;
};

} // namespace Corvane::DailyChallenge
