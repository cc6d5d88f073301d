#pragma once

#include "puzzle/game_controller.h"
#include "ui/menu_screen.h"

// The "Game" screen. It wakes its game controller whenever it is on top, puts it to sleep when it is covered, and
// knows where the back key leads from each kind of game.
class MenuGame : public MenuScreen, public IGameScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameController* gameController MEMBER _gameController NOTIFY setupChanged REQUIRED)
    // The room at the bottom that an advertising banner may take.
    Q_PROPERTY(double bannerHeight MEMBER _bannerHeight NOTIFY bannerHeightChanged)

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

signals:
    void bannerHeightChanged();

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnAppear() override;
    void OnBlock() override;
    void OnHide() override;
    void DisableScreen() override;
    void OnBackButton() override;
    void OnSizeChanged() override;

private:
    void SwitchBanner(bool on);
    // Through an interstitial, when one is due.
    void Leave(const std::function<void()>& leave);

    GameController* _gameController = nullptr;
    double _bannerHeight = 0;
    bool _alreadyAppeared = false;
};
