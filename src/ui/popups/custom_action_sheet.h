#pragma once

#include <optional>

#include <QQmlComponent>

#include "ui/menu_screen.h"
#include "ui/pictures/picture_frame.h"
#include "ui/widgets/menu_button.h"

// A sheet of actions at the bottom of the screen, above a separate lowest button that usually cancels. Open it, add
// the actions from the bottom up, then call Build. A SheetFrame in its template supplies all its parts.
class CustomActionSheet : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER _buttonTemplate)
    Q_PROPERTY(QQuickItem* actionsHolder MEMBER _actionsHolder)
    Q_PROPERTY(QQuickItem* standAloneHolder MEMBER _standAloneHolder)
    Q_PROPERTY(QQuickItem* pictureHolder MEMBER _pictureHolder)
    Q_PROPERTY(bool closeAfterClick MEMBER _closeAfterClick)
    // The screen's own `appearAnimation` is used in place of the slide.
    Q_PROPERTY(bool classicAnimation MEMBER _classicAnimation)

public:
    using SheetAction = std::function<void()>;
    struct SpecificSettings {
        std::optional<QFont::Weight> Font;
        // The action waits until the sheet is gone.
        bool ActionAfterClose;
    };

    using MenuScreen::MenuScreen;

    void ClearSheet();
    // `text` is a translation key unless it is already `localized`. `icon` names a drawing in assets/icons.
    void AddActionToTop(const QString& text, SheetAction action, bool localized = false, const QString& icon = {},
                        SpecificSettings settings = {});
    void SetStandAloneButton(const QString& text, SheetAction action, const QString& icon = {},
                             SpecificSettings settings = {});
    void Build();
    // As a tap on the separate button, if there is one.
    Q_INVOKABLE void PerformDefaultCancel();
    // The free room above the sheet, which does not slide with it: the parent for a PictureFrame.
    QQuickItem* PictureHolder() const { return _pictureHolder; }
    // The picture pops in now and leaves with the sheet.
    void AddTemplate(PictureFrame* frame);
    // How far it slides.
    virtual double Height() const { return 800; }

protected:
    void DisableScreen() override;
    double AnimateAppear() override;
    double AnimateDisappear() override;

    bool _closeAfterClick = true;
    QQuickItem* _pictureHolder = nullptr;
    QPointer<PictureFrame> _picture;

private:
    struct Entry {
        QString text;
        SheetAction action;
        bool localized;
        QString icon;
        SpecificSettings settings;
    };

    void RemoveButtons();
    void AddButton(const Entry& entry, QQuickItem* holder, bool first);
    void OnClick(const Entry& entry);

    QQmlComponent* _buttonTemplate = nullptr;
    QQuickItem* _actionsHolder = nullptr;
    QQuickItem* _standAloneHolder = nullptr;
    bool _classicAnimation = false;
    std::vector<Entry> _actions;
    std::optional<Entry> _standAloneButtonAction;
    std::vector<MenuButton*> _buttons;
    SheetAction _actionAfterClose;
};
