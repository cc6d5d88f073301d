#pragma once

#include "economy/ads/ads_button.h"
#include "economy/coins/coins_counter.h"
#include "ui/menu_popup.h"

namespace Vividod {

// "No Lives" and, in its hint form, "No Hints". It offers more for a video or for coins, and gives the game its answer
// through the screen manager's start parameter.
class MenuNoLives : public MenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAboutHint MEMBER _isAboutHint NOTIFY formChanged)
    // Only a video is offered, whatever else is on sale.
    Q_PROPERTY(bool isGameOver MEMBER _isGameOver NOTIFY formChanged)
    // The caption of the video button when it is the only offer.
    Q_PROPERTY(QString actionTextKey MEMBER _actionTextKey)
    Q_PROPERTY(AdsButton* rewarded MEMBER _rewarded)
    Q_PROPERTY(MenuButton* buyWithCoinsButton MEMBER _buyWithCoinsButton)
    // Takes the icon's place when coins are offered too.
    Q_PROPERTY(SvgImage* newHeartIcon MEMBER _newHeartIcon)
    Q_PROPERTY(CoinsCounter* coinsContainer MEMBER _coinsContainer)

public:
    static constexpr int LivesForAd = 1;
    static constexpr int LivesForCoins = 3;

    using MenuPoPup::MenuPoPup;

    Q_INVOKABLE void OnBuyWithCoinsPressed();
    Q_INVOKABLE void OnCancelPressed();

signals:
    void formChanged();

protected:
    void OnActivate() override;
    void OnAppear() override;
    void OnBlock() override { _rewarded->CancelTimer(); }
    void OnBackButton() override;
    double AnimateDisappear() override;

private:
    bool OffersCoins() const;
    int CoinsPrice();
    void UpdateButton();
    void GiveLiveAndClose(int amount, const QString& placement);
    void CloseWith(const QString& answer);
    Tween AchieveHeart();

    bool _isAboutHint = false;
    bool _isGameOver = false;
    QString _actionTextKey;
    AdsButton* _rewarded = nullptr;
    MenuButton* _buyWithCoinsButton = nullptr;
    SvgImage* _newHeartIcon = nullptr;
    CoinsCounter* _coinsContainer = nullptr;

    bool _needsToAnimateReward = false;
    float _gameDuration = 0;
    std::optional<int> _coinsPrice;
};

} // namespace Vividod
