#pragma once

#include "screens/collection/levels_list.h"
#include "ui/menu_screen.h"
#include "ui/widgets/menu_button.h"
#include "ui/widgets/tab_bar_view.h"

// "Collection": the pictures that the player has solved, newest first. A tap on one offers to play it again.
class MenuCollection : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TabBarView* tabBar MEMBER _tabBar)
    Q_PROPERTY(LevelsList* levelsList MEMBER _levelsList)
    Q_PROPERTY(MenuButton* newGameButton MEMBER _newGameButton)

public:
    using MenuScreen::MenuScreen;

    Q_INVOKABLE void StartMainGame();
    Q_INVOKABLE void OnClickTutorial() { OpenMenu("Collection Info"); }
    // The replay sheet without a picture.
    Q_INVOKABLE void TestActionSheet() { OnClickItem(-1); }
    void HideScreen() override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnOpen() override;
    void OnUnblock() override { _levelsList->SetScreenHiding(false); }
    void DisableScreen() override;
    double AnimateDisappear() override;

private:
    void RefreshPictures();
    void OnClickItem(int pictureNum);
    void StartNewGame(int pictureNum);

    TabBarView* _tabBar = nullptr;
    LevelsList* _levelsList = nullptr;
    MenuButton* _newGameButton = nullptr;
};
