#pragma once

#include "economy/ads/ads_button.h"
#include "economy/coins/coins_menu_popup.h"
#include "engine/items/confetti.h"

// Opens the gift that the win screen has just granted, and offers to double it for a video. Open it, then call
// SetGift.
class MenuRewardForPassedLevels : public CoinsMenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdsButton* adsButton MEMBER _adsButton NOTIFY giftPartsChanged)
    // The coins with their amount. They start small, inside the box.
    Q_PROPERTY(AnchoredItem* rewardGroup MEMBER _rewardGroup NOTIFY giftPartsChanged)
    Q_PROPERTY(AnchoredItem* presentContainer MEMBER _presentContainer NOTIFY giftPartsChanged)
    Q_PROPERTY(Confetti* particles MEMBER _particles NOTIFY giftPartsChanged)
    Q_PROPERTY(bool isOpen MEMBER _isOpen NOTIFY giftChanged)
    Q_PROPERTY(bool isDoubled MEMBER _isDoubled NOTIFY giftChanged)

public:
    using CoinsMenuPoPup::CoinsMenuPoPup;

    void SetGift(int coins);
    Q_INVOKABLE void OnClaimPressed();

signals:
    void giftPartsChanged();
    void giftChanged();

protected:
    void OnActivate() override;
    void OnAppear() override;
    void OnBlock() override { _adsButton->CancelTimer(); }
    void OnBackButton() override { OnClaimPressed(); }

private:
    int CoinsReceived() const;
    void UpdateButton();
    void DoubleReward();

    AdsButton* _adsButton = nullptr;
    AnchoredItem* _rewardGroup = nullptr;
    AnchoredItem* _presentContainer = nullptr;
    Confetti* _particles = nullptr;
    int _gift = 0;
    bool _isOpen = false;
    bool _isDoubled = false;
};
