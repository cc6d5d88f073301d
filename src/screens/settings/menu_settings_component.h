#pragma once

#include <functional>

#include <QQmlComponent>

#include "ui/menu_screen.h"

// "Settings Menu": a short list of ways to the settings, to help and to the legal pages. It closes first and only then
// does what was chosen.
class MenuSettingsComponent : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    // A column for the buttons.
    Q_PROPERTY(QQuickItem* holder MEMBER _holder REQUIRED)
    // A MenuButton, which is told whether it is the `first`.
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate REQUIRED)

public:
    using MenuScreen::MenuScreen;

protected:
    void OnOpen() override;
    void DisableScreen() override;

private:
    void AddButton(const QString& key, std::function<void()> action);

    QQuickItem* _holder = nullptr;
    QQmlComponent* _buttonTemplate = nullptr;
    std::function<void()> _actionToFinish;
};
