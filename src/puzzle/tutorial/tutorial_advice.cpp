/*
 * Shows a step's message by fading and sliding the panel out, swapping its contents while it is
 * out of sight and bringing it back.
 */
#include "puzzle/tutorial/tutorial_advice.h"

#include "engine/tween/tweens.h"

namespace {

void ShowText(LocalizedRichText* label, const QString& text) {
    label->SetText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

void TutorialAdvice::Show(const TutorialStep& step) {
    // The first message has no earlier one to take away.
    if (!std::exchange(_step, &step)) _panel->setOpacity(0);
    _button->SetCaption({}, {}, step.hideButton);
    _button->setVisible(!step.hideButton.isEmpty());
    ShowText(_stepName, step.Name);
    _text->setVisible(!step.text.isEmpty());
    AnimateAdvice();
}

void TutorialAdvice::AnimateAdvice() {
    using Tweens::Fade;
    const auto moveTo = [](QQuickItem* item, double y, double seconds) { return Tweens::To(item, "y", y, seconds); };

    // A sequence still running is dropped first, so that two of them don't move the same panel.
    Tweens::Kill(this);
    _text->setOpacity(0);
    Tweens::Sequence(this)
        .Append(moveTo(_text, 20, 0.1))
        .Join(Fade(_panel, 0, 0.4))
        .Join(moveTo(_panel, -80, 0.4))
        .AppendCallback([this] {
            // Read when the panel is gone, by which time the step may have been destroyed. An
            // empty icon keeps the one before.
            if (!_step) return;
            if (!_step->icon.isEmpty()) _icon->SetSource(_step->icon);
            ShowText(_title, _step->title);
            _text->SetLocalizationKey(_step->text);
        })
        .AppendInterval(0.05)
        .Append(Fade(_panel, 1, 0.4))
        .Join(moveTo(_panel, 0, 0.4))
        .Append(Fade(_text, 1, 0.2))
        .Join(moveTo(_text, 0, 0.1))
        .SetEase(Ease::OutSine);
}
