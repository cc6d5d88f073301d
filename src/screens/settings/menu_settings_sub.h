#pragma once

#include "puzzle/game_screen.h"
#include "ui/menu_screen.h"
#include "ui/widgets/option_list_item.h"

// "Settings Sub": a page with two choices, which are either the two game modes or the two ways to learn the game.
class MenuSettingsSub : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    // Off is the first choice and on the second.
    Q_PROPERTY(MenuButtonToggle* settingToggle MEMBER _settingToggle REQUIRED)
    Q_PROPERTY(OptionListItem* oneLineOption MEMBER _oneLineOption REQUIRED)
    // The keys of the title, then of each choice and its description.
    Q_PROPERTY(QStringList keys MEMBER _keys NOTIFY variantChanged)
    // The choices lead somewhere instead of holding a setting.
    Q_PROPERTY(bool asButtons MEMBER _asButtons NOTIFY variantChanged)
    Q_PROPERTY(bool offersOneLine MEMBER _offersOneLine NOTIFY variantChanged)

public:
    enum class OptionVariant { GameMode, HowToPlay };

    using MenuScreen::MenuScreen;

    void Setup(OptionVariant variant);
    static void OpenSlides(HowToPlay topic);

signals:
    void variantChanged();

private:
    void ConfigureGameMode();
    void ConfigureHowToPlay();
    void ConfigureOneLine();
    void ShowAlertIfNeeded();

    MenuButtonToggle* _settingToggle = nullptr;
    OptionListItem* _oneLineOption = nullptr;
    QStringList _keys;
    bool _asButtons = false;
    bool _offersOneLine = false;
    bool _alertWasShown = false;
};
