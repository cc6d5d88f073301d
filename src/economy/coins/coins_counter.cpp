/*
 * Keeps the counter's panel in step with the balance and the shop feature, and builds its
 * animations. Refresh alone decides whether the panel is visible, from the feature and _isAway,
 * which the slide-in clears and the slide-out sets. A flight is one sequence: LeadCoin supplies
 * the first coin's part and the counting, and Fly inserts the other coins at fixed times after it.
 */
#include "economy/coins/coins_counter.h"

#include "base/format.h"
#include "economy/in_app_controller.h"
#include "engine/frame/clock.h"
#include "engine/items/canvas.h"
#include "engine/tween/tweens.h"
#include "experiments/feature.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr double AppearDuration = 0.3;
constexpr double PopDuration = 0.12;
constexpr double SwingDuration = 0.24;

Tween PopIn(AnchoredItem* coin) {
    return Tweens::Scale(coin, 1, PopDuration).SetEase(Ease::OutBack);
}

// Flies the coin into the counter. Throwing its pivot aside and back bends the path.
Tween Travel(AnchoredItem* coin, double swingBackAfter) {
    // The horizontal pivot lands anywhere from -3 to 1, so each coin takes its own curve.
    const QPointF aside(1 - 4 * Random::Range(0.0, 1.0), 0);
    // The swing back ends by 0.54 at the latest, before the move's 0.6, so the coin arrives with
    // its pivot centred again.
    return Tweens::Sequence(coin)
        .Append(Tweens::MoveAnchored(coin, {}, 0.6))
        .Insert(0, Tweens::To(coin, "pivot", aside, SwingDuration).SetEase(Ease::OutSine))
        .Insert(swingBackAfter, Tweens::To(coin, "pivot", QPointF(0.5, 0.5), SwingDuration).SetEase(Ease::InOutSine));
}

} // namespace

void CoinsCounter::componentComplete() {
    QQuickItem::componentComplete();
    GameData& game = GameData::Instance();
    SetCoinsAmount(game.CoinsAmount());
    if (_isAutoUpdate) game.OnCoinsChanged.Connect(this, [this] { UpdateCoinsAmount(); });
    Refresh();
}

void CoinsCounter::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Visibility can change while the QML is still being built, when _panel may be null and
    // Refresh would crash.
    if (change == ItemVisibleHasChanged && data.boolValue && isComponentComplete()) Refresh();
}

void CoinsCounter::Refresh() {
    _panel->setVisible(!_isAway && FeatureExtensions::Enabled(Feature::InApps));
    UpdateAttentionPanel();
}

void CoinsCounter::UpdateAttentionPanel() {
    _needsAttention = InAppController::Instance().CanBuyStarterPack();
    emit lookChanged();
}

void CoinsCounter::OnButtonPressed() {
    if (Interactable && FeatureExtensions::Enabled(Feature::InApps)) MenuController::Instance().OpenMenu("Bank");
}

QPointF CoinsCounter::HiddenPosition() const {
    const double belowTop = mapToItem(Canvas::Of(this), boundingRect().center()).y();
    // Anchored positions grow upwards, so a positive y lies above the resting place. A centre 40
    // below the top and a height of 60 give 160.
    return {0, std::abs(belowTop) * 2.5 + height()};
}

Tween CoinsCounter::AnimateAppear() {
    Tweens::Kill(_panel, true);
    // The panel jumps to the hidden place only if it was away; otherwise it slides on from where
    // it stands. The flag must be cleared before Refresh, which would keep the panel invisible.
    if (std::exchange(_isAway, false)) _panel->SetAnchoredPosition(HiddenPosition());
    Refresh();
    return Tweens::MoveAnchored(_panel, {}, AppearDuration).SetEase(Ease::OutBack);
}

Tween CoinsCounter::AnimateHide() {
    Tweens::Kill(_panel, true);
    return Tweens::Sequence(_panel)
        .Append(Tweens::MoveAnchored(_panel, HiddenPosition(), AppearDuration).SetEase(Ease::InSine))
        .AppendCallback([this] {
            // Set only after the slide, so that the panel can be seen leaving; from then on
            // Refresh keeps it hidden.
            _isAway = true;
            Refresh();
        });
}

Tween CoinsCounter::Fly(QQuickItem* from, int reward, bool announce) {
    const QPointF source = _animationContainer->mapFromItem(from, from->boundingRect().center());
    // Item coordinates grow downwards and anchored ones upwards, hence the changed sign.
    const QPointF start(source.x(), -source.y());
    const QPointF raised = start + QPointF(0, announce ? _animatedCoins.first()->height() : 0);
    for (AnchoredItem* coin : _animatedCoins) {
        coin->setScale(0);
        coin->SetAnchoredPosition(raised);
    }
    _animationContainer->setVisible(true);

    const Tween flight = Tweens::Sequence(this).Append(LeadCoin(start, raised, reward, announce));
    for (qsizetype i = 1; i < _animatedCoins.size(); ++i) {
        // Announced, the first coin sets off after 0.12 + 0.3 + 0.3 + 0.12 = 0.84; otherwise after
        // its pop of 0.12. The others follow at steps of 0.12, so coin 1 starts at 0.96 or 0.24.
        // Change these times together with LeadCoin.
        const double wait = PopDuration * static_cast<double>(i) + (announce ? 0.84 : PopDuration);
        flight.Insert(wait, PopIn(_animatedCoins[i])).Insert(wait, Travel(_animatedCoins[i], announce ? 0.24 : 0.3));
    }
    return flight.AppendCallback([this] { _animationContainer->setVisible(false); });
}

// The first coin makes the sound and brings the reward; the others are for show.
Tween CoinsCounter::LeadCoin(QPointF start, QPointF raised, int reward, bool announce) {
    AnchoredItem* coin = _animatedCoins.first();
    coin->SetAnchoredPosition(start);
    _rewardText = Format("+{0}", reward);
    _rewardTag->setVisible(announce);
    _rewardTag->setScale(1);
    emit lookChanged();

    const Tween lead = Tweens::Sequence(this).Append(PopIn(coin));
    if (announce) lead.Append(Tweens::MoveAnchored(coin, raised, 0.3).SetEase(Ease::OutBack)).AppendInterval(0.3);
    lead.AppendCallback([] { MenuController::Instance().PlaySound(SoundCode::CoinsAchieve); });
    if (announce) lead.Append(Tweens::Scale(_rewardTag, 0, PopDuration));
    // AddCoinsAnimation reads the shown number now, while the sequence is built, and not when the
    // coin lands.
    return lead.Append(Travel(coin, 0.24)).Append(AddCoinsAnimation(reward));
}
