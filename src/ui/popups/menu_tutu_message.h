#pragma once

#include "engine/items/svg_image.h"
#include "localization/localized_rich_text.h"
#include "ui/menu_screen.h"

// "Tutorial Message": the mascot says a few words.
class MenuTutuMessage : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SvgImage* avatarImage MEMBER _avatarImage)
    Q_PROPERTY(LocalizedRichText* descriptionText MEMBER _descriptionText)
    Q_PROPERTY(LocalizedRichText* buttonText MEMBER _buttonText)
    Q_PROPERTY(QStringList avaVariants MEMBER _avaVariants)

public:
    // A blank key or a variant that does not exist leaves that part as the template has it.
    void Configure(const QString& textLoc, int avaVariant, const QString& buttonLoc = {}) {
        _avatarImage->SetSource(_avaVariants.value(avaVariant, _avatarImage->Source()));
        if (!textLoc.trimmed().isEmpty()) _descriptionText->SetLocalizationKey(textLoc);
        if (!buttonLoc.trimmed().isEmpty()) _buttonText->SetLocalizationKey(buttonLoc);
    }

private:
    SvgImage* _avatarImage = nullptr;
    LocalizedRichText* _descriptionText = nullptr;
    LocalizedRichText* _buttonText = nullptr;
    QStringList _avaVariants;
};
