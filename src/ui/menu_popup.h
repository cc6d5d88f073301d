#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "ui/menu_screen.h"
#include "ui/popup_settings.h"
#include "ui/widgets/menu_button.h"

// A popup with a caption, a text, an icon, optional content, an action button and a cancel button. A MessageFrame in
// its template supplies all of these; a subclass with a layout of its own sets those that it has.
class MenuPoPup : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* caption MEMBER caption NOTIFY partsChanged)
    Q_PROPERTY(LocalizedRichText* description MEMBER description NOTIFY partsChanged)
    Q_PROPERTY(RichText* textOnIcon MEMBER textOnIcon NOTIFY partsChanged)
    Q_PROPERTY(SvgImage* icon MEMBER icon NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* contentHolder MEMBER _contentHolder NOTIFY partsChanged)
    Q_PROPERTY(MenuButton* buttonAction MEMBER buttonAction NOTIFY partsChanged)
    Q_PROPERTY(MenuButton* buttonCancel MEMBER buttonCancel NOTIFY partsChanged)
    Q_PROPERTY(double delayToAppear MEMBER delayToAppear NOTIFY partsChanged)
    Q_PROPERTY(bool closeBeforeAction MEMBER closeBeforeAction NOTIFY partsChanged)
    Q_PROPERTY(bool dontCloseOnAction MEMBER dontCloseOnAction NOTIFY partsChanged)

public:
    using PopUpSettings = ::PopUpSettings;
    using MenuScreen::MenuScreen;

    LocalizedRichText* caption = nullptr;
    LocalizedRichText* description = nullptr;
    RichText* textOnIcon = nullptr;
    SvgImage* icon = nullptr;
    MenuButton* buttonAction = nullptr;
    MenuButton* buttonCancel = nullptr;
    double delayToAppear = 0;
    // The popup starts closing before its signal is raised, so that a listener may open another screen.
    bool closeBeforeAction = false;
    bool dontCloseOnAction = false;

    Signal<> onAction;
    Signal<> onCancel;

    void Configure(const PopUpSettings& settings);
    Q_INVOKABLE void OnActionButtonPressed();
    // Also the back key. Does nothing on a popup that shows no cancel button.
    Q_INVOKABLE void OnCancelButtonPressed();

    // The item built from the settings' content template, when it is a T.
    template <class T>
    T* GetMainObject() const {
        return qobject_cast<T*>(_mainObject);
    }

signals:
    void partsChanged();

protected:
    void OnBackButton() override { OnCancelButtonPressed(); }
    double AnimateAppear() override;
    double AnimateDisappear() override;

private:
    void Answer(const Signal<>& answer, bool close);

    QQuickItem* _contentHolder = nullptr;
    QPointer<QQuickItem> _mainObject;
};
