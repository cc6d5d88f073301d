#pragma once

#include "engine/items/tappable.h"
#include "ui/menu_screen.h"

// A screen that does nothing itself, to host the makers' controls.
class MenuDebug : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    using MenuScreen::MenuScreen;
};

// Marks a part of a screen as one of the makers' controls.
class DebugScreenElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;
};

// Put into a button, it makes the button inert whenever that comes into view, so that no player can use it.
class IsDebugButton : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void componentComplete() override {
        QQuickItem::componentComplete();
        connect(this, &QQuickItem::visibleChanged, this, &IsDebugButton::Disarm);
        Disarm();
    }

private:
    void Disarm() {
        auto* button = qobject_cast<Tappable*>(parentItem());
        if (!button || !isVisible()) return;
        button->SetInteractable(false);
        button->setEnabled(false);
    }
};
