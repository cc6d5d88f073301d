/*
 * Fills a popup from its settings and turns its button presses into signals. Configure sets the
 * parts that the template has and connects the settings' callbacks. Both buttons then go through
 * one helper, which closes the popup before or after raising the signal.
 */
#include "ui/menu_popup.h"

#include "engine/templates.h"
#include "marketing/marketing.h"
#include "ui/labels.h"

namespace {

void ShowButton(MenuButton* button, const QString& key) {
    if (!button) return;
    button->setVisible(!key.isEmpty());
    button->SetCaption(key);
}

} // namespace

void MenuPoPup::Configure(const PopUpSettings& settings) {
    Labels::ShowKey(caption, settings.caption);
    if (!settings.contentTemplate.isEmpty()) _mainObject = Templates::Create(settings.contentTemplate, _contentHolder);
    Labels::ShowKey(description, settings.text);
    if (icon) icon->SetSource(settings.icon);
    if (textOnIcon) textOnIcon->SetText(settings.icon_text);
    ShowButton(buttonAction, settings.action_text);
    ShowButton(buttonCancel, settings.close_text);
    if (settings.onAction) onAction.Connect(this, settings.onAction);
    if (settings.onClose) onCancel.Connect(this, settings.onClose);
    dontTrackParamFrom = !settings.trackParamFrom;
    dontCloseOnAction = settings.dontCloseOnAction;
    closeBeforeAction = settings.closeBeforeAction;
    delayToAppear = settings.delay;
    // Has to follow ShowButton, which would make the button visible again.
    if (buttonAction && settings.Name == "No Lives" && !Marketing::IsRewardedReady("game_life"))
        buttonAction->setVisible(false);
}

void MenuPoPup::OnActionButtonPressed() {
    Answer(onAction, !dontCloseOnAction);
}

void MenuPoPup::OnCancelButtonPressed() {
    if (buttonCancel && buttonCancel->isVisible()) Answer(onCancel, true);
}

// The flag is read once, before the signal, so a listener that changes it cannot make the popup
// close twice or stay open.
void MenuPoPup::Answer(const Signal<>& answer, bool close) {
    const bool closeFirst = closeBeforeAction;
    if (close && closeFirst) CloseMenu();
    answer.Emit();
    if (close && !closeFirst) CloseMenu();
}

// The delay is part of the returned time, so input stays off while the popup waits to show.
double MenuPoPup::AnimateAppear() {
    return !panel || IsNoDelay() ? 0 : GetAnimationTime(AnimationAppearPopUp().SetDelay(delayToAppear));
}

double MenuPoPup::AnimateDisappear() {
    return panel ? GetAnimationTime(AnimationDisappearFade()) : 0;
}
