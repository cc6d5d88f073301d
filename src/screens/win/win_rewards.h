#pragma once

#include <functional>
#include <vector>

#include "economy/ads/ads_button.h"
#include "economy/coins/coins_counter.h"
#include "economy/coins/present_controller.h"

class MenuScreen;

// The coins of a win: the level's own, the gift at a milestone, and the bonus for watching a video. The first two are
// the player's from the moment of the win; the gift bar, the flying coins and the popups only show them afterwards.
class WinRewards : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PresentController* present MEMBER _present)
    Q_PROPERTY(CoinsCounter* coinsCounter MEMBER _coinsCounter)
    Q_PROPERTY(AdsButton* rewardedContinue MEMBER _rewardedContinue)
    // Where the bonus coins fly from.
    Q_PROPERTY(QQuickItem* adCoinsTransform MEMBER _adCoinsTransform)

public:
    explicit WinRewards(MenuScreen& screen) : _screen(screen) {}

    // The bonus is granted, and the screen is to continue.
    Signal<> OnBonusTaken;

    // Grants the level's coins and the gift, and prepares the gift bar.
    void SetupPresent();
    // Plays the gift bar, and after it the coins, the gift popup and the starter pack's offer.
    void Present();
    // Without a gift bar the starter pack's offer follows the picture into its place.
    void OnPictureInPlace();
    // Offers to do what the button with this caption does, for a bonus.
    void SetupRewardedButton(const QString& continueCaption);
    bool ShowsGiftBarAndBonus() const { return _hasGiftBar && _rewardedContinue->isVisible(); }

    void OnActivate();
    // Closing a popup gives the screen its input back, which must wait while the gift is still to come.
    void OnReturnToScreen();
    void OnBlock() { _rewardedContinue->CancelTimer(); }
    // The player goes on: what has not been offered yet waits for a later win.
    void OnLeaving() { _isLeaving = true; }
    void OnHide();

private:
    void AnimateCoinsForLevel();
    void TryShowRewardForPassedLevels();
    void TryShowStarterPack();
    void UpdateCoinsCount();
    void OnAdShown();
    void FlyBonusOverNextScreen(int coins);

    MenuScreen& _screen;
    PresentController* _present = nullptr;
    CoinsCounter* _coinsCounter = nullptr;
    AdsButton* _rewardedContinue = nullptr;
    QQuickItem* _adCoinsTransform = nullptr;

    int _achievedPresentReward = 0;
    int _achievedLevelReward = 0;
    bool _hasGiftBar = false;
    bool _isGiftComing = false;
    bool _isLeaving = false;
    std::vector<std::function<void()>> _onActivateActions;
};
