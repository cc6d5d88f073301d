#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "ui/widgets/menu_button_toggle.h"

// One row of a list of options; the whole row is its button. The kit's OptionRow is its look, in which the switch and
// the link arrow stay hidden until they are made visible.
class OptionListItem : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SvgImage* icon MEMBER icon NOTIFY partsChanged)
    Q_PROPERTY(LocalizedRichText* text MEMBER text NOTIFY partsChanged)
    Q_PROPERTY(LocalizedRichText* textOptionName MEMBER textOptionName NOTIFY partsChanged)
    Q_PROPERTY(MenuButtonToggle* toggle MEMBER toggle NOTIFY partsChanged)
    Q_PROPERTY(SvgImage* linkIndicator MEMBER linkIndicator NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* divider MEMBER divider NOTIFY partsChanged)

public:
    SvgImage* icon = nullptr;
    LocalizedRichText* text = nullptr;
    // The option's present value, in words.
    LocalizedRichText* textOptionName = nullptr;
    MenuButtonToggle* toggle = nullptr;
    SvgImage* linkIndicator = nullptr;
    QQuickItem* divider = nullptr;

signals:
    void partsChanged();
};
