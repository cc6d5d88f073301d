#pragma once

#include "ui/menu_screen.h"

// The logo shown during start-up. There is nothing under it to go back to.
class MenuSplash : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnBackButton() override {}
};
