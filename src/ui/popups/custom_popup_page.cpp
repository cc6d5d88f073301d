/*
 * Fills a popup page from a template and a translation key, and lets the content ask the popup for
 * the height it lacks.
 */
#include "ui/popups/custom_popup_page.h"

#include <QQmlProperty>

#include "engine/frame/timers.h"
#include "engine/templates.h"
#include "ui/labels.h"
#include "ui/popups/menu_custom_popup.h"

void CustomPopupPage::Set(const QString& mainObject, const QString& description) {
    Labels::ShowKey(_description, description);
    if (mainObject.isEmpty()) return;
    _mainObject = Templates::Create(mainObject, _objectPlacement);
    // Keeps the template's own height as its wish for room, since the anchors set next overwrite
    // `height`.
    if (_mainObject->implicitHeight() == 0) _mainObject->setImplicitHeight(_mainObject->height());
    QQmlProperty::write(_mainObject, "anchors.fill", QVariant::fromValue(_objectPlacement));
    emit mainObjectChanged();
}

void CustomPopupResizer::componentComplete() {
    QQuickItem::componentComplete();
    Timers::After(this, 0, [this] { Resize(); });
}

void CustomPopupResizer::Resize() {
    auto* popup = qobject_cast<MenuCustomPopup*>(MenuScreen::Of(this));
    if (!popup || !_targetObject) return;
    // A target 500 high with an offset of 20 in a resizer 400 high asks for 120 more; a negative
    // result shrinks the pages.
    const double missing = _targetObject->height() + _offset - height();
    if (std::abs(missing) < 1) return;
    popup->RescaleToContentHeight(missing);
    if (_scrollForNotEnoughSpace)
        _scrollForNotEnoughSpace->setProperty("interactive", height() < _targetObject->height());
}
