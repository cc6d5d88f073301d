#pragma once

#include "puzzle/game_controller.h"
#include "ui/menu_screen.h"

// The "Game" screen. It wakes its game controller whenever it is on top, puts it to sleep when it is covered, and
// knows where the back key leads from each kind of game.
class MenuGame : public MenuScreen, public IGameScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameController* gameController MEMBER _gameController NOTIFY setupChanged REQUIRED)

public:
    using MenuScreen::MenuScreen;

    GameController& Game() const { return *_gameController; }

    bool IsTopScreen() const override;
    void RunWhenAppear(std::function<void()> action) override;
    void OpenHowToPlay(HowToPlay topic) override;
    void OpenWinScreen(const std::shared_ptr<PictureData>& picture, QQuickItem* board) override;

    void UpdFramerateState() override;
    // The tools have sounds of their own, so the screen's other buttons ask for their click.
    Q_INVOKABLE void PlayButtonSound();

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnAppear() override;
    void OnBlock() override;
    void OnHide() override;
    void DisableScreen() override;
    void OnBackButton() override;

private:
    void SwitchBanner(bool on);
    // Through an interstitial, when one is due.
    void Leave(const std::function<void()>& leave);

    GameController* _gameController = nullptr;
    bool _alreadyAppeared = false;
};
