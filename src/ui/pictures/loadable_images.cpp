/*
 * Chooses a drawing once the item's QML properties are set, as componentComplete runs after that.
 */
#include "ui/pictures/loadable_images.h"

#include <QFile>

#include "ui/menu_screens_settings.h"

void SpriteReplacer::componentComplete() {
    SvgImage::componentComplete();
    // The cast goes by number, so both enums must keep the same order.
    MenuScreensSettings::ReplaceSprite(*this, static_cast<MenuScreensSettings::ReplacedSpriteId>(_spriteId));
    if (_rescale) setSize({implicitWidth(), implicitHeight()});
}

void LoadableImage::componentComplete() {
    SvgImage::componentComplete();
    TryLoad();
}

void LoadableImage::TryLoad() {
    if (QFile::exists(":/assets/" + Path() + ".svg")) SetSource(Path());
}
