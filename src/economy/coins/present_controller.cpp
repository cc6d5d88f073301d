/*
 * Animates progress towards a present in two stages: Setup shows the old value and stores a step,
 * and ActivateIfReady plays it. The bar slides in, waits, fills, and only then does the text take
 * the new value. Finish brings whatever is prepared or running to its end, and both Setup and
 * Disable rely on it.
 */
#include "economy/coins/present_controller.h"

#include "base/format.h"
#include "engine/tween/tweens.h"
#include "localization/localization_manager.h"
#include "ui/labels.h"

namespace {

Tween Punch(QQuickItem* item) {
    return Tweens::PunchScale(item, 0.2, 0.6, 0, 0);
}

} // namespace

void PresentController::Setup(int prevValue, int newValue, int target, double animationDelay) {
    // The old animation must end before _targetValue changes, since its callbacks still read that
    // field.
    Finish();
    // At least 1, because Fill divides by it.
    _targetValue = std::max(target, 1);
    _hasLevelsToGo = target > newValue;
    Labels::SetLiteral(_tooltip->Text(),
                       Format(LocalizationManager::GetTranslation("tost_present"), target - newValue));
    Fill(prevValue);
    RefreshTextInfo(prevValue);
    _bar->setVisible(false);
    _prepared = Step{prevValue, newValue, animationDelay};
}

bool PresentController::ActivateIfReady() {
    // With nothing prepared, the answer tells whether an earlier animation is still running; it is
    // not started again.
    if (!_prepared) return _animation.IsActive();
    setVisible(true);
    Play();
    return true;
}

void PresentController::Disable() {
    setVisible(false);
    Finish();
}

void PresentController::Play() {
    // Needs a prepared step. Taking it out empties _prepared, so each step plays once.
    const Step step = *std::exchange(_prepared, std::nullopt);
    _animation = Tweens::Sequence(this).Append(AnimateAppear(0.45)).AppendInterval(step.delay);
    _animation.Append(AnimateValue(step, 0.9)).OnComplete([this] { OnAnimationFinished.Emit(); });
}

void PresentController::Finish() {
    // A step that was never shown is started first, so that the kill below has an animation to
    // complete.
    if (_prepared) Play();
    _animation.Kill(true);
}

void PresentController::Fill(double value) {
    // A value of 3 with a target of 10 fills 0.3; 12 would give 1.2 and is held at 1.
    _filled = std::clamp(value / _targetValue, 0.0, 1.0);
    emit progressChanged();
}

void PresentController::RefreshTextInfo(int value) {
    _valueText = Format(LocalizationManager::GetTranslation("dc_unlock_progress"), value, _targetValue);
    emit progressChanged();
}

Tween PresentController::AnimateAppear(double duration) {
    _bar->setVisible(true);
    _bar->setOpacity(0);
    _bar->SetAnchoredPosition({0, 100});
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_bar, 1, duration).SetEase(Ease::OutExpo))
        .Join(Tweens::MoveAnchored(_bar, {}, duration).SetEase(Ease::OutExpo));
}

Tween PresentController::AnimateValue(const Step& step, double duration) {
    const Tween filling = Tweens::Value(this, step.from, step.to, duration, [this](double value) { Fill(value); });
    const Tween sequence = Tweens::Sequence(this).Append(filling.SetEase(Ease::InOutQuart));
    sequence.AppendCallback([this, value = step.to] { RefreshTextInfo(value); }).Append(Punch(_valueInfo));
    // Reaching the target also punches its icon, 0.1 after the bar is full, while the value's own
    // punch is still running.
    if (step.to >= _targetValue) sequence.Insert(duration + 0.1, Punch(_targetIco));
    return sequence;
}
