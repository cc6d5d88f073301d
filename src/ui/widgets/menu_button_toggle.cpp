/*
 * Keeps a switch in step with a setting that lives elsewhere. Changes go to the setter first, and
 * the look is then read back through the getter, so a setter that refuses a value leaves the
 * switch showing the real one.
 */
#include "ui/widgets/menu_button_toggle.h"

MenuButtonToggle::MenuButtonToggle(QQuickItem* parent) : Tappable(parent) {
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) UpdateState();
    });
}

void MenuButtonToggle::Configure(std::function<bool()> getter, std::function<void(bool)> setter) {
    _valueGetter = std::move(getter);
    _valueSetter = std::move(setter);
    UpdateState();
}

void MenuButtonToggle::UpdateState() {
    if (_valueGetter && !_disabled) SetState(_valueGetter());
}

void MenuButtonToggle::SetState(bool value) {
    if (std::exchange(_on, value) != value) emit toggled();
}

void MenuButtonToggle::SetToggle(bool value) {
    // Skips the write when the setting already has the value; without a getter, or while
    // suspended, it writes regardless.
    if (_valueSetter && (!_valueGetter || _disabled || _valueGetter() != value)) _valueSetter(value);
    UpdateState();
}

void MenuButtonToggle::OnToggle() {
    if (_valueGetter && _valueSetter) _valueSetter(!_valueGetter());
    UpdateState();
}

void MenuButtonToggle::Suspend(bool off) {
    _disabled = off;
    // The marks depend on _disabled too, so they must be told even if `on` stays the same.
    emit toggled();
    UpdateState();
}
