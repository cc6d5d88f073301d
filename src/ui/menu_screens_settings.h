#pragma once

#include <map>

#include <QString>

#include "base/json.h"
#include "ui/popup_settings.h"

class SvgImage;

// The registry: which template serves which screen name, and what each named popup says. Every area of the game
// lists its own in a file under assets/screens:
//
//     {"screens": {"Bank": {"template": "economy/BankScreen.qml", "class": "MenuBank"}},
//      "popups": {"Lost Progress": {"caption": "key", "text": "key", "action_text": "key", "close_text": "key"}}}
//
// "class" is needed only for a screen that is opened by type. A popup's members are those of PopUpSettings.
class MenuScreensSettings {
public:
    struct ScreenTemplate {
        QString Name;
        QString Path;
        QString ClassName;
    };
    enum class ReplacedSpriteId { AppIcon, AppLogo };

    // Reads every file under assets/screens.
    static MenuScreensSettings BuiltIn();

    // Throws when the listing is malformed or a name is already taken.
    void Add(const Json& listing);

    const std::map<QString, ScreenTemplate>& Screens() const { return _screens; }
    const std::map<QString, PopUpSettings>& PopUps() const { return _popUps; }
    // Each gives null when there is none.
    const ScreenTemplate* FindScreen(const QString& name) const;
    const ScreenTemplate* FindScreenOfClass(const QString& className) const;
    const PopUpSettings* FindPopUp(const QString& name) const;

    static void ReplaceSprite(SvgImage& image, ReplacedSpriteId id);

private:
    std::map<QString, ScreenTemplate> _screens;
    std::map<QString, PopUpSettings> _popUps;
};
