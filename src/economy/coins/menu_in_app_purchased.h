#pragma once

#include "economy/coins/coins_menu_popup.h"

// Shows what a taken offer has brought. Whatever is to follow goes on its `onAction`, which is raised as it closes.
class MenuInAppPurchased : public CoinsMenuPoPup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString picture MEMBER _picture NOTIFY rewardChanged)
    Q_PROPERTY(bool hasCoins MEMBER _hasCoins NOTIFY rewardChanged)
    Q_PROPERTY(QString livesText MEMBER _livesText NOTIFY rewardChanged)
    Q_PROPERTY(bool removedAds MEMBER _removedAds NOTIFY rewardChanged)

public:
    struct Reward {
        int coins = 0;
        int lives = 0;
        bool removedAds = false;
    };

    using CoinsMenuPoPup::CoinsMenuPoPup;

    // Opens the popup for a reward that has been granted. `onClaimed` runs as it closes, or at once if it cannot open.
    static void Announce(const Reward& reward, const QObject* owner, std::function<void()> onClaimed);
    void ConfigureInApp(const Reward& reward);

signals:
    void rewardChanged();

protected:
    void OnBackButton() override { CloseScreen(); }

private:
    QString _picture;
    bool _hasCoins = true;
    QString _livesText;
    bool _removedAds = false;
};
