#pragma once

#include <QQmlListProperty>

#include "economy/coins/coins_display.h"
#include "engine/items/anchored_item.h"

// Shows the coin balance, counts it up as coins fly in, and opens the shop when tapped. CoinsPill.qml is its look.
// The animations start by themselves; put them into a sequence to chain them.
class CoinsCounter : public CoinsDisplay {
    Q_OBJECT
    QML_ELEMENT
    // The part that slides in from above the screen.
    Q_PROPERTY(AnchoredItem* panel MEMBER _panel NOTIFY setupChanged)
    // A point on the counter's own coin: where the flying coins, its children, end.
    Q_PROPERTY(QQuickItem* animationContainer MEMBER _animationContainer NOTIFY setupChanged)
    Q_PROPERTY(QQmlListProperty<AnchoredItem> animatedCoins READ AnimatedCoins)
    Q_PROPERTY(AnchoredItem* rewardTag MEMBER _rewardTag NOTIFY setupChanged)
    // It follows the balance by itself.
    Q_PROPERTY(bool isAutoUpdate MEMBER _isAutoUpdate NOTIFY setupChanged)
    // It waits out of sight for AnimateAppear.
    Q_PROPERTY(bool startsHidden MEMBER _isAway NOTIFY setupChanged)
    Q_PROPERTY(bool interactable MEMBER Interactable NOTIFY setupChanged)
    Q_PROPERTY(bool needsAttention MEMBER _needsAttention NOTIFY lookChanged)
    Q_PROPERTY(QString rewardText MEMBER _rewardText NOTIFY lookChanged)

public:
    using CoinsDisplay::CoinsDisplay;

    // A tap opens the shop.
    bool Interactable = true;

    // Shows the badge while the starter pack can be taken.
    void UpdateAttentionPanel();
    Q_INVOKABLE void OnButtonPressed();

    Tween AnimateAppear();
    Tween AnimateHide();
    // Coins fly in from the middle of `from`, and the number grows by `reward`.
    Tween AnimateFlySimple(QQuickItem* from, int reward) { return Fly(from, reward, false); }
    // The same, after the first coin has risen to show the reward.
    Tween AnimateFly(QQuickItem* from, int reward) { return Fly(from, reward, true); }

signals:
    void setupChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QQmlListProperty<AnchoredItem> AnimatedCoins() { return {this, &_animatedCoins}; }
    void Refresh();
    QPointF HiddenPosition() const;
    Tween Fly(QQuickItem* from, int reward, bool announce);
    Tween LeadCoin(QPointF start, QPointF raised, int reward, bool announce);

    AnchoredItem* _panel = nullptr;
    QQuickItem* _animationContainer = nullptr;
    QList<AnchoredItem*> _animatedCoins;
    AnchoredItem* _rewardTag = nullptr;
    bool _isAutoUpdate = false;
    bool _isAway = false;
    bool _needsAttention = false;
    QString _rewardText;
};
