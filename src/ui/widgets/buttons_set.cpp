/*
 * Hands out pooled buttons by a cursor, _buttonProcessing, that moves on with each request and
 * creates a button only when it reaches the end of the pool. Done turns the cursor into the count
 * and rewinds it for the next round.
 */
#include "ui/widgets/buttons_set.h"

#include "engine/templates.h"

MenuButton* ButtonsSet::AddButton(std::function<void()> onClick, const QString& titleLoc) {
    MenuButton* button = GetButton();
    if (!titleLoc.isEmpty()) button->SetCaption(titleLoc);
    button->Clicked.DisconnectAll();
    if (onClick) button->Clicked.Connect(this, std::move(onClick));
    return button;
}

MenuButton* ButtonsSet::GetButton() {
    if (_buttonProcessing == _buttons.size()) _buttons.append(Templates::Create<MenuButton>(_buttonTemplate, _holder));
    return _buttons[_buttonProcessing++]->SetupButton({}, nullptr);
}

void ButtonsSet::Done() {
    // With five pooled buttons and three used, _count becomes 3 and those at 3 and 4 are hidden.
    _count = std::exchange(_buttonProcessing, 0);
    for (int i = 0; i < _buttons.size(); ++i) _buttons[i]->setVisible(i < _count);
    emit countChanged();
}
