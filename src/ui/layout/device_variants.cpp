/*
 * Each item acts in componentComplete, after the template's properties are assigned, because the
 * choice of version and the platform flag cannot be read in the constructor.
 */
#include "ui/layout/device_variants.h"

#include "engine/templates.h"
#include "ui/menu_controller.h"

void BackgroundController::componentComplete() {
    QQuickItem::componentComplete();
    if (QQmlComponent* version = MenuController::IsIPad() ? _versionForIPad : _versionForIPhone)
        Templates::Create(version, this);
}

void PlatformBasedObject::componentComplete() {
    QQuickItem::componentComplete();
    if (_isIos)
        Templates::Destroy(this);
    else
        setVisible(true);
}

void MockupAdapter::componentComplete() {
    QQuickItem::componentComplete();
    setVisible(false);
}
