#pragma once

#include "ui/menu_screen.h"

// Asks whether to leave the game. It closes by itself when the app loses or gains focus.
class QuitPopup : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit QuitPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Answer(bool positive);
};
