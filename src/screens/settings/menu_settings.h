#pragma once

#include <functional>

#include <QQmlComponent>

#include "ui/menu_screen.h"
#include "ui/widgets/option_list_item.h"

// "Settings": groups of switches and links. The list is generated when the screen opens, because its rows depend on
// the device, the features and the support chat.
class MenuSettings : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    // A column for the groups.
    Q_PROPERTY(QQuickItem* list MEMBER _list REQUIRED)
    Q_PROPERTY(QQmlComponent* groupTemplate MEMBER _groupTemplate REQUIRED)
    // It is given the row's `key`.
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate REQUIRED)

public:
    using MenuScreen::MenuScreen;

    // These also serve the compact menu.
    static void OnClickHowToPlay();
    static void OnClickHelp();
    static void OnClickTerms();
    static void OnClickPrivacy();

protected:
    void OnOpen() override;
    void OnActivate() override;

private:
    static void OnClickGameMode();
    static void OnClickNewMessages();
    // Support lets the player attach a picture, for which it needs the storage permission.
    static void OpenWithPermission(const std::function<void()>& action);

    void Generate();
    void GenGroup();
    OptionListItem* GenOptionItem(const QString& key);
    // `setting` is its name in analytics.
    void GetToggle(const QString& key, const QString& setting, std::function<bool()> getter,
                   std::function<void(bool)> setter);
    OptionListItem* GetButton(const QString& key, std::function<void()> onClick);
    void ShowGameMode();

    QQuickItem* _list = nullptr;
    QQmlComponent* _groupTemplate = nullptr;
    QQmlComponent* _rowTemplate = nullptr;
    QQuickItem* _group = nullptr;
    OptionListItem* _modeRow = nullptr;
};
