/*
 * Collects actions as entries, turns them into buttons and runs the chosen one either right after
 * asking the menu to close or when the screen is disabled. Adding an action or setting the
 * separate button changes only the stored entries; Build then replaces the old buttons with new
 * ones. A tap and the default cancel both go through OnClick. A picture, if one was added, is
 * animated along with the sheet.
 */
#include "ui/popups/custom_action_sheet.h"

#include "engine/templates.h"

namespace {

constexpr double SlideSeconds = 0.3;

} // namespace

void CustomActionSheet::ClearSheet() {
    _actions.clear();
    _standAloneButtonAction.reset();
    RemoveButtons();
}

void CustomActionSheet::RemoveButtons() {
    for (MenuButton* button : std::exchange(_buttons, {})) Templates::Destroy(button);
}

void CustomActionSheet::AddActionToTop(const QString& text, SheetAction action, bool localized, const QString& icon,
                                       SpecificSettings settings) {
    _actions.push_back({text, std::move(action), localized, icon, settings});
}

void CustomActionSheet::SetStandAloneButton(const QString& text, SheetAction action, const QString& icon,
                                            SpecificSettings settings) {
    // The separate button acts at once, whatever the caller's settings say.
    settings.ActionAfterClose = false;
    _standAloneButtonAction = {text, std::move(action), false, icon, settings};
}

void CustomActionSheet::Build() {
    RemoveButtons();
    // Entries come from the bottom up, so they are walked backwards: A, B, C give the buttons C,
    // B, A, and C is `first` because no button exists yet.
    for (auto entry = _actions.rbegin(); entry != _actions.rend(); ++entry)
        AddButton(*entry, _actionsHolder, _buttons.empty());
    if (_standAloneButtonAction) AddButton(*_standAloneButtonAction, _standAloneHolder, true);
}

void CustomActionSheet::AddButton(const Entry& entry, QQuickItem* holder, bool first) {
    auto* button = Templates::Create<MenuButton>(_buttonTemplate, holder,
                                                 {{"first", first}, {"standAlone", holder == _standAloneHolder}});
    button->SetCaption(entry.localized ? QString() : entry.text, {}, entry.text);
    if (!entry.icon.isEmpty()) button->SetIcon(entry.icon, true, true);
    if (entry.settings.Font) button->Caption->setProperty("weight", static_cast<int>(*entry.settings.Font));
    // The handler keeps its own copy of the entry, as a later AddActionToTop may move the stored
    // ones.
    button->Clicked.Connect(this, [this, entry] { OnClick(entry); });
    _buttons.push_back(button);
}

void CustomActionSheet::OnClick(const Entry& entry) {
    // Stored before CloseMenu, so that DisableScreen finds it. With `closeAfterClick` off it waits
    // for a later close.
    if (entry.settings.ActionAfterClose) _actionAfterClose = entry.action;
    if (_closeAfterClick) CloseMenu();
    if (!entry.settings.ActionAfterClose && entry.action) entry.action();
}

void CustomActionSheet::PerformDefaultCancel() {
    // A copy, because the action may clear the sheet.
    if (_standAloneButtonAction && IsInputEnabled()) OnClick(Entry(*_standAloneButtonAction));
}

void CustomActionSheet::DisableScreen() {
    // Emptied before the call, so one choice runs once.
    if (const SheetAction action = std::exchange(_actionAfterClose, nullptr)) action();
    MenuScreen::DisableScreen();
}

double CustomActionSheet::AnimateAppear() {
    if (_classicAnimation) return MenuScreen::AnimateAppear();
    return GetAnimationTime(AnimationAppearUp(SlideSeconds, -Height(), Ease::OutBack));
}

void CustomActionSheet::AddTemplate(PictureFrame* frame) {
    _picture = frame;
    frame->AnimateAppear();
}

double CustomActionSheet::AnimateDisappear() {
    // The pointer turns null if the picture was destroyed earlier. The time returned below is the
    // sheet's, not the picture's.
    if (_picture) _picture->AnimateHide();
    if (_classicAnimation) return MenuScreen::AnimateDisappear();
    return GetAnimationTime(AnimationDisappearUp(SlideSeconds, -Height(), Ease::InSine));
}
