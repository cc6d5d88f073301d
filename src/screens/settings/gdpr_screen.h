#pragma once

#include "localization/localized_rich_text.h"
#include "ui/menu_screen.h"

// "Gdpr Screen", the about screen: the game's name and version, its web pages, terms and privacy settings.
class GdprScreen : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizedRichText* version MEMBER _version REQUIRED)

public:
    using MenuScreen::MenuScreen;

    // The number of a WebPage; any other opens nothing.
    Q_INVOKABLE void OpenPage(int pageNumber);
    Q_INVOKABLE void OpenTermsOfService();
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void OpenPrivacySettings();
    Q_INVOKABLE void OnClickRateUs();
    // Closes the settings under this screen too.
    Q_INVOKABLE void CloseSettings();

protected:
    void OnOpen() override;

private:
    LocalizedRichText* _version = nullptr;
};
