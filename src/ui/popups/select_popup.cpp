/*
 * Shows a choice and remembers two things for each id in the preferences: that the popup was
 * shown, and whether it may be shown again. Show checks the second, fills the labels and builds
 * the buttons. A tap stores its action and closes the popup, and DisableScreen runs the action.
 */
#include "ui/popups/select_popup.h"

#include "engine/templates.h"
#include "store/prefs.h"
#include "ui/labels.h"

namespace {

void SetText(LocalizedRichText* label, const QString& source) {
    // An empty source leaves the label's present text.
    if (!source.isEmpty()) Labels::SetLiteral(label, source);
}

} // namespace

bool SelectPopup::CanShowPopup(const QString& id) {
    // The stored value means the opposite of its key's name: 1, also the default, allows the popup
    // and 0 forbids it.
    return Prefs::Instance().GetInt(GetDontShowKey(id), 1) > 0;
}

bool SelectPopup::Showed(const QString& id) {
    return Prefs::Instance().GetInt(GetShowedKey(id)) > 0;
}

void SelectPopup::MarkAsShowed(const QString& id) {
    Prefs::Instance().SetInt(GetShowedKey(id), 1);
}

void SelectPopup::SetCanShow(bool value) {
    if (_dontShowAgain) Prefs::Instance().SetInt(GetDontShowKey(_id), value);
}

bool SelectPopup::Show(const SelectPopupParams& parameters) {
    // CanShow reads both fields, so they are set first.
    _id = parameters.Id;
    _dontShowAgain = parameters.DontShowAgainToggle;
    if (!CanShow()) {
        CloseMenu();
        return false;
    }
    SetText(_title, parameters.Title);
    SetText(_body, parameters.Body);
    SetText(_dontShowAgainText, parameters.DontShowAgainText);
    if (_dontShowAgainToggle) {
        _dontShowAgainToggle->setVisible(_dontShowAgain);
        // The switch changes only this field; OnChosen saves it when a button is tapped.
        _dontShowAgainToggle->Configure([this] { return _toggledOn; }, [this](bool on) { _toggledOn = on; });
    }
    SetButtons(parameters.Actions);
    MarkAsShowed(_id);
    return true;
}

void SelectPopup::SetButtons(const std::vector<VariantParams>& variants) {
    for (QQuickItem* old : _buttonsHolder->childItems()) Templates::Destroy(old);
    const qsizetype count = std::ssize(variants);
    const qsizetype backgrounds = std::min<qsizetype>(_buttonBackgrounds.size(), 3);
    for (qsizetype i = 0; i < count; ++i) {
        const VariantParams& variant = variants[i];
        auto* button = Templates::Create<MenuButton>(_originalButton, _buttonsHolder, {{"first", i == 0}});
        button->SetCaption({}, {}, _buttonsToUpper ? variant.Text.toUpper() : variant.Text);
        if (variant.Font) button->Caption->setProperty("weight", static_cast<int>(*variant.Font));
        // Colours are matched from the end. With three colours, four buttons get indexes 0, 0, 1,
        // 2 and two buttons get 1, 2.
        if (backgrounds > 0)
            button->setProperty("bodyColor", _buttonBackgrounds[std::max<qsizetype>(0, backgrounds - (count - i))]);
        button->Clicked.Connect(this, [this, action = variant.Action] { OnChosen(action); });
    }
}

void SelectPopup::OnChosen(std::function<void()> action) {
    // Stored before CloseMenu, so that DisableScreen finds it.
    _actionToFinish = std::move(action);
    CloseMenu();
    if (_dontShowAgainToggle) SetCanShow(!_toggledOn);
}

void SelectPopup::DisableScreen() {
    // Taken out before the call, so it cannot run twice.
    if (const auto action = std::exchange(_actionToFinish, nullptr)) action();
    MenuScreen::DisableScreen();
}
