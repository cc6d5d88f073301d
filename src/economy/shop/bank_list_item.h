#pragma once

#include <functional>

#include "economy/ads/ads_button.h"
#include "economy/in_app_balance.h"
#include "ui/widgets/menu_button.h"

// What a row of the shop offers.
struct BankPackData {
    int coins = 0;
    InAppBalance::MarkerType marker = InAppBalance::MarkerType::no;
    bool removeAds = false;
    // The coins come for a video.
    bool isFreeCoins = false;
    std::function<void()> onClick = {};

    // It would remove advertisements that are still shown.
    bool ShowRemoveAds() const;
};

// One offer in the shop's list; BankRow.qml is its look.
class BankListItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdsButton* adsButton MEMBER adsButton NOTIFY setupChanged)
    Q_PROPERTY(MenuButton* price MEMBER price WRITE SetPrice NOTIFY setupChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY infoChanged)
    Q_PROPERTY(QString title READ Title NOTIFY infoChanged)
    Q_PROPERTY(QString subtitle READ Subtitle NOTIFY infoChanged)
    Q_PROPERTY(bool alsoRemovesAds READ AlsoRemovesAds NOTIFY infoChanged)
    Q_PROPERTY(bool isFreeCoins READ IsFreeCoins NOTIFY infoChanged)
    Q_PROPERTY(QString ribbonKey READ RibbonKey NOTIFY infoChanged)
    Q_PROPERTY(QColor ribbonColor READ RibbonColor NOTIFY infoChanged)

public:
    using QQuickItem::QQuickItem;

    AdsButton* adsButton = nullptr;
    MenuButton* price = nullptr;

    void Configure(BankPackData info);
    // Advertisements have been removed, so the row no longer promises that.
    void ClearRemoveAds();
    Q_INVOKABLE void OnBuyPressed();
    void SetPrice(MenuButton* button);

signals:
    void setupChanged();
    void infoChanged();

private:
    QString Icon() const;
    QString Title() const;
    QString Subtitle() const;
    bool AlsoRemovesAds() const { return _info.coins > 0 && _info.ShowRemoveAds(); }
    // A pack of no coins that would remove advertisements already gone gives nothing, so it cannot be taken.
    bool GivesSomething() const { return _info.coins > 0 || _info.ShowRemoveAds(); }
    void UpdatePrice();
    bool IsFreeCoins() const { return _info.isFreeCoins; }
    QString RibbonKey() const;
    QColor RibbonColor() const;

    BankPackData _info;
};
