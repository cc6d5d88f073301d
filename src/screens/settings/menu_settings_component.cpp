/*
 * Fills a short menu with buttons whose actions wait until the menu is being disabled. A click
 * stores its action and closes the menu, and DisableScreen then runs it.
 */
#include "screens/settings/menu_settings_component.h"

#include "engine/templates.h"
#include "screens/settings/menu_settings.h"
#include "ui/widgets/menu_button.h"

void MenuSettingsComponent::OnOpen() {
    AddButton("settings_settings", [this] { OpenMenu("Settings"); });
    AddButton("settings_how_to_play", MenuSettings::OnClickHowToPlay);
    AddButton("settings_help", MenuSettings::OnClickHelp);
    AddButton("settings_terms", MenuSettings::OnClickTerms);
    AddButton("settings_privacy", MenuSettings::OnClickPrivacy);
}

void MenuSettingsComponent::AddButton(const QString& key, std::function<void()> action) {
    // The holder is still empty for the first button only, which makes `first` true for that one.
    auto* button = Templates::Create<MenuButton>(_buttonTemplate, _holder, {{"first", _holder->childItems().empty()}});
    button->SetCaption(key);
    button->Clicked.Connect(this, [this, action = std::move(action)] {
        _actionToFinish = action;
        CloseMenu();
    });
}

void MenuSettingsComponent::DisableScreen() {
    // The action is taken out before it runs, so a second call to DisableScreen finds nothing to
    // repeat.
    if (_actionToFinish) std::exchange(_actionToFinish, {})();
    MenuScreen::DisableScreen();
}
