#pragma once

#include <QQmlComponent>

#include "ui/carousel/snap_scroll_rect.h"
#include "ui/menu_screen.h"
#include "ui/popups/custom_popup_page.h"
#include "ui/popups/custom_popup_parameters.h"
#include "ui/widgets/menu_button.h"

// "Custom Popup": one or more pages to swipe through. Its button leads to the next page, and from the last one closes
// the popup and submits.
class MenuCustomPopup : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapScrollRect* scroller MEMBER _scroller)
    Q_PROPERTY(LocalizedRichText* title MEMBER _title)
    Q_PROPERTY(QQmlComponent* originalPage MEMBER _originalPage)
    Q_PROPERTY(MenuButton* actionButton MEMBER _actionButton)
    Q_PROPERTY(MenuButton* cancelButton MEMBER _cancelButton)

public:
    using Action = std::function<void()>;

    // It takes the place of a custom popup that is on top.
    static MenuCustomPopup* OpenPopup(const CustomPopupParameters& parameters, Action onSubmit = {},
                                      Action onCancel = {});

    void Set(const CustomPopupParameters& parameters);
    void SetCallbacks(Action submit, Action cancel);
    void SetTitle(const QString& key);
    // Null, with an error in the log, when there is no such page.
    CustomPopupPage* GetPage(int index) const;
    template <class T>
    T* GetSlideObject(int index) const {
        const CustomPopupPage* page = GetPage(index);
        return page ? page->GetMainObject<T>() : nullptr;
    }
    // Makes the pages taller by `delta`, as far as the screen allows.
    void RescaleToContentHeight(double delta);

    Q_INVOKABLE void OnButtonClick();
    Q_INVOKABLE void OnCancelButtonClick();

protected:
    void OnBackButton() override;
    void OnSizeChanged() override;
    // The popup stays in the middle of the whole screen, whatever the insets.
    void ApplySafeArea(const QRectF&) override {}

private:
    void OnItemCentered(int index);

    SnapScrollRect* _scroller = nullptr;
    LocalizedRichText* _title = nullptr;
    QQmlComponent* _originalPage = nullptr;
    MenuButton* _actionButton = nullptr;
    MenuButton* _cancelButton = nullptr;
    CustomPopupParameters _parameters;
    Action _submit;
    Action _cancel;
    QList<CustomPopupPage*> _pages;
    double _extraHeight = 0;
};
