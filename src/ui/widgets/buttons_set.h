#pragma once

#include <QQmlComponent>

#include "ui/widgets/menu_button.h"

// A list of buttons that is filled afresh again and again: AddButton for each, then Done. It reuses the buttons of
// the last round. The kit's ButtonColumn is its look.
class ButtonsSet : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate)
    Q_PROPERTY(QQuickItem* holder MEMBER _holder)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QQuickItem::QQuickItem;

    MenuButton* AddButton(std::function<void()> onClick, const QString& titleLoc = {});
    MenuButton* GetButton();
    // Hides the buttons that this round did not use.
    void Done();
    int Count() const { return _count; }

signals:
    void countChanged();

private:
    QQmlComponent* _buttonTemplate = nullptr;
    QQuickItem* _holder = this;
    QList<MenuButton*> _buttons;
    int _buttonProcessing = 0;
    int _count = 0;
};
