#pragma once

#include "localization/localized_rich_text.h"
#include "ui/menu_screen.h"

// "Alert GameMode": a message with one button that closes it.
class AlertScreen : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* alertMessage MEMBER _alertMessage)
    Q_PROPERTY(LocalizedRichText* alertSubmitText MEMBER _alertSubmitText)

public:
    // Both are translation keys; without the second the button keeps its caption.
    void SetAlert(const QString& message, const QString& submitText = {}) {
        _alertMessage->SetLocalizationKey(message);
        if (!submitText.isEmpty()) _alertSubmitText->SetLocalizationKey(submitText);
    }

private:
    LocalizedRichText* _alertMessage = nullptr;
    LocalizedRichText* _alertSubmitText = nullptr;
};
