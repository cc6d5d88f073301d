#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "ui/widgets/menu_button_toggle.h"

// One row of a list of options; the whole row is its button. The kit's OptionRow is its look, in which the switch and
// the link arrow stay hidden until they are made visible.
class OptionListItem : public Tappable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SvgImage* icon MEMBER icon)
    Q_PROPERTY(LocalizedRichText* text MEMBER text)
    Q_PROPERTY(LocalizedRichText* textOptionName MEMBER textOptionName)
    Q_PROPERTY(MenuButtonToggle* toggle MEMBER toggle)
    Q_PROPERTY(SvgImage* linkIndicator MEMBER linkIndicator)
    Q_PROPERTY(QQuickItem* divider MEMBER divider)

public:
    SvgImage* icon = nullptr;
    LocalizedRichText* text = nullptr;
    // The option's present value, in words.
    LocalizedRichText* textOptionName = nullptr;
    MenuButtonToggle* toggle = nullptr;
    SvgImage* linkIndicator = nullptr;
    QQuickItem* divider = nullptr;
};
