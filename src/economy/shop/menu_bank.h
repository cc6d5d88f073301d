#pragma once

#include <vector>

#include <QQmlComponent>

#include "economy/coins/coins_counter.h"
#include "economy/shop/bank_list_item.h"
#include "economy/shop/timed_pack_view.h"
#include "ui/menu_screen.h"

// The shop: the starter pack while it is on offer, free coins for a video while the day's allowance lasts, and the
// packs of coins. It is built afresh at every app session, since the economy may have changed.
class MenuBank : public MenuScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CoinsCounter* coinsCount MEMBER _coinsCount NOTIFY shopPartsChanged)
    Q_PROPERTY(TimedPackView* timedPackView MEMBER _timedPackView NOTIFY shopPartsChanged)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate NOTIFY shopPartsChanged)
    Q_PROPERTY(QQuickItem* rows MEMBER _rows NOTIFY shopPartsChanged)
    Q_PROPERTY(bool isProcessing MEMBER _isProcessing NOTIFY processingChanged)

public:
    using MenuScreen::MenuScreen;

    Q_INVOKABLE void OnTimedPackClicked();
    // Keeps the player out while a pack is being granted.
    void SetOperationIsProcessing(bool on);

signals:
    void shopPartsChanged();
    void processingChanged();

protected:
    void OnOpen() override;
    void OnUnblock() override { ActivateFreeCoins(); }
    void OnBlock() override;

private:
    void Generate();
    void UpdateCoinsCount();
    void ConfigureFreeCoins();
    void ActivateFreeCoins();
    void ConfigureTimedPack();
    void HideTimedOffer() { _timedPackView->setVisible(false); }
    BankListItem* CreatePackView(BankPackData data);
    void RemoveOffer(BankListItem* row);
    void OnAdShown();
    void OnPackClicked(const InAppBalance::InAppBankItem& pack);

    CoinsCounter* _coinsCount = nullptr;
    TimedPackView* _timedPackView = nullptr;
    QQmlComponent* _itemTemplate = nullptr;
    QQuickItem* _rows = nullptr;
    BankListItem* _freeCoins = nullptr;
    std::vector<BankListItem*> _currentOffers;
    bool _isProcessing = false;
    JobHandle _offerEnd;
};
