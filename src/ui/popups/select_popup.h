#pragma once

#include <optional>

#include <QQmlComponent>

#include "ui/menu_screen.h"
#include "ui/widgets/menu_button.h"
#include "ui/widgets/menu_button_toggle.h"

// A popup with a title, a text and a button for each choice; the chosen action runs once the popup is gone. It can
// offer never to be shown again, which is remembered by the popup's id.
class SelectPopup : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* title MEMBER _title)
    Q_PROPERTY(LocalizedRichText* body MEMBER _body)
    Q_PROPERTY(QQmlComponent* originalButton MEMBER _originalButton)
    Q_PROPERTY(QQuickItem* buttonsHolder MEMBER _buttonsHolder)
    Q_PROPERTY(MenuButtonToggle* dontShowAgainToggle MEMBER _dontShowAgainToggle)
    Q_PROPERTY(LocalizedRichText* dontShowAgainText MEMBER _dontShowAgainText)
    // Up to three colours: the last is for the last button, the first for all that no other is for.
    Q_PROPERTY(QVariantList buttonBackgrounds MEMBER _buttonBackgrounds)
    Q_PROPERTY(bool buttonsToUpper MEMBER _buttonsToUpper)

public:
    // The texts here are shown as they are.
    struct VariantParams {
        QString Text;
        std::function<void()> Action;
        std::optional<QFont::Weight> Font;
    };
    struct SelectPopupParams {
        QString Id;
        QString Title;
        QString Body;
        std::vector<VariantParams> Actions;
        bool DontShowAgainToggle = false;
        QString DontShowAgainText;
    };

    static bool CanShowPopup(const QString& id);
    static bool Showed(const QString& id);
    static void MarkAsShowed(const QString& id);
    static QString GetDontShowKey(const QString& id) { return "SELECT_POPUP_DONT_SHOW_AGAIN_" + id; }
    static QString GetShowedKey(const QString& id) { return "SELECT_POPUP_SHOWED_" + id; }

    // False, and the popup closes, when the player has asked not to see it again.
    bool Show(const SelectPopupParams& parameters);
    bool CanShow() const { return !_dontShowAgain || CanShowPopup(_id); }
    void SetCanShow(bool value);

protected:
    void DisableScreen() override;

private:
    void SetButtons(const std::vector<VariantParams>& variants);
    void OnChosen(std::function<void()> action);

    LocalizedRichText* _title = nullptr;
    LocalizedRichText* _body = nullptr;
    QQmlComponent* _originalButton = nullptr;
    QQuickItem* _buttonsHolder = nullptr;
    MenuButtonToggle* _dontShowAgainToggle = nullptr;
    LocalizedRichText* _dontShowAgainText = nullptr;
    QVariantList _buttonBackgrounds;
    bool _buttonsToUpper = false;
    QString _id;
    bool _dontShowAgain = false;
    bool _toggledOn = false;
    std::function<void()> _actionToFinish;
};
