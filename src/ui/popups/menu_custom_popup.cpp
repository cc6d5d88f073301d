/*
 * Builds a popup from its parameters, sizes the scroller to the tallest page and leads the player
 * through the pages to a callback. Set creates the pages and the scroller's paging, and
 * OnItemCentered then keeps the action button's caption in step with the page in view. Height
 * changes of a page, requests from its content and changes of the screen's size all end in
 * RescaleToContentHeight.
 */
#include "ui/popups/menu_custom_popup.h"

#include "engine/templates.h"
#include "log/d.h"
#include "ui/labels.h"
#include "ui/menu_controller.h"

MenuCustomPopup* MenuCustomPopup::OpenPopup(const CustomPopupParameters& parameters, Action onSubmit, Action onCancel) {
    MenuController& menu = MenuController::Instance();
    if (qobject_cast<MenuCustomPopup*>(menu.CurrentScreen())) menu.CloseCurrentScreen();
    auto* popup = menu.OpenGetMenu<MenuCustomPopup>("Custom Popup");
    popup->Set(parameters);
    popup->SetCallbacks(std::move(onSubmit), std::move(onCancel));
    return popup;
}

void MenuCustomPopup::Set(const CustomPopupParameters& parameters) {
    _parameters = parameters;
    SetTitle(parameters.Title);
    for (const CustomPopupPageInfo& info : parameters.Pages) {
        auto* page = Templates::Create<CustomPopupPage>(_originalPage, _scroller->Content());
        page->Set(info.MainObject, info.Description);
        connect(page, &QQuickItem::implicitHeightChanged, this, [this] { RescaleToContentHeight(0); });
        _pages.append(page);
    }
    // Takes in the heights the pages got in their own Set, before the connection above was made.
    RescaleToContentHeight(0);

    const bool paged = _pages.size() > 1;
    _scroller->Interactive = paged;
    _scroller->setClip(paged);
    _scroller->Paginator()->setVisible(paged);
    _scroller->OnItemCentered.Connect(this, [this](int index) { OnItemCentered(index); });
    _scroller->Setup(_pages.size());

    _cancelButton->setVisible(parameters.Cancelable);
    _cancelButton->SetCaption(parameters.CancelText);
}

void MenuCustomPopup::SetCallbacks(Action submit, Action cancel) {
    _submit = std::move(submit);
    _cancel = std::move(cancel);
}

void MenuCustomPopup::SetTitle(const QString& key) {
    Labels::ShowKey(_title, key);
}

CustomPopupPage* MenuCustomPopup::GetPage(int index) const {
    CustomPopupPage* page = _pages.value(index);
    if (!page) D::LogError(D::Tag::Screens, "Page index is out of range.");
    return page;
}

void MenuCustomPopup::OnItemCentered(int index) {
    // Pages were made one for each entry of the parameters, so one index serves both lists.
    if (index < _pages.size()) _actionButton->SetCaption(_parameters.Pages[index].ButtonTitle);
}

void MenuCustomPopup::RescaleToContentHeight(double delta) {
    // The full sum is kept, even what the limit below cuts off, so a call with 0 after a change of
    // size can use it.
    _extraHeight += delta;
    double tallest = 0;
    for (const CustomPopupPage* page : _pages) tallest = std::max(tallest, page->implicitHeight());
    const double side = MenuController::IsIPad() ? std::min(width(), height()) : height();
    // With a side of 1500 the limit is 1500 * 0.8 - 300 = 900: a page of 700 with 120 extra gets
    // 820, with 300 extra 900. A side of 300 would give -60, hence the floor of 0.
    _scroller->setHeight(std::max(0.0, std::min(tallest + _extraHeight, side * 0.8 - 300)));
}

void MenuCustomPopup::OnButtonClick() {
    // Of three pages, indexes 0 and 1 move on and 2 submits.
    if (_scroller->CurrentIndex() < _pages.size() - 1) return _scroller->MoveNext();
    CloseMenu();
    if (_submit) _submit();
}

void MenuCustomPopup::OnCancelButtonClick() {
    CloseMenu();
    if (_cancel) _cancel();
}

void MenuCustomPopup::OnBackButton() {
    // Otherwise the key is swallowed. The cancel callback is not run from here.
    if (_parameters.SupportsBackButton) MenuScreen::OnBackButton();
}

void MenuCustomPopup::OnSizeChanged() {
    MenuScreen::OnSizeChanged();
    RescaleToContentHeight(0);
}
