/*
 * Offers a way on when lives or hints have run out and sends the outcome back as a string.
 * Activation sets up the video button; a shown ad, an expired timer or a coin purchase leads to
 * GiveLiveAndClose, a refusal to OnCancelPressed. Both end in CloseWith, which leaves the answer
 * in MenuController before the popup closes. OffersCoins decides which of the two layouts is
 * shown, and a granted life also sends a heart flying while the popup fades.
 */
#include "screens/game/menu_no_lives.h"

#include "economy/in_app_controller.h"
#include "economy/shop/menu_bank.h"
#include "engine/tween/tweens.h"
#include "experiments/feature.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "screens/game/menu_game.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace Vividod {

namespace {

constexpr auto BuyWithAdsKey = "no_lives_get_more_with_ads";
constexpr auto BuyWithCoinsKey = "no_lives_get_more_with_coins";
constexpr double FlightTime = 0.8;

// Null when no game screen is active, so callers check the result before use.
GameController* FindGame() {
    const auto* screen = qobject_cast<MenuGame*>(MenuController::Instance().GetActiveScreen("Game"));
    return screen ? &screen->Game() : nullptr;
}

} // namespace

void MenuNoLives::OnActivate() {
    MenuPoPup::OnActivate();
    GameController* game = FindGame();
    _gameDuration = game ? game->Data().LevelDuration() : 0;

    _rewarded->Activate(_isAboutHint ? "game_hint" : "game_life",
                        _isAboutHint || !FeatureExtensions::Enabled(Feature::InApps));
    _rewarded->OnAdStateUpdated.Connect(this, [this] { UpdateButton(); });
    _rewarded->OnAdShown.Connect(this, [this] { GiveLiveAndClose(LivesForAd, "rewarded"); });
    // An expired timer gives the same reward as a shown ad.
    _rewarded->OnTimerFinished.Connect(this, [this] {
        GiveLiveAndClose(LivesForAd, "rewarded");
        Marketing::Instance().FireAutoEvent("ad_rewarded_needed_failed");
    });
    UpdateButton();
}

void MenuNoLives::OnAppear() {
    MenuPoPup::OnAppear();
    if (_isAboutHint) return;
    MenuController::Instance().PlaySound(SoundCode::NoLivesScreen);
    if (FeatureExtensions::Enabled(Feature::InApps)) _coinsContainer->AnimateAppear();
}

bool MenuNoLives::OffersCoins() const {
    return !_isGameOver && !_isAboutHint && FeatureExtensions::Enabled(Feature::InApps);
}

// Read once, so that the player pays the price that the button shows.
int MenuNoLives::CoinsPrice() {
    if (!_coinsPrice) _coinsPrice = InAppController::Instance().Balance().Economics.OutOfLivesPrice;
    return *_coinsPrice;
}

void MenuNoLives::UpdateButton() {
    const auto translate = LocalizationManager::GetTranslation;
    icon->setVisible(!OffersCoins());
    _newHeartIcon->setVisible(OffersCoins());
    _buyWithCoinsButton->setVisible(OffersCoins());
    if (!OffersCoins()) return _rewarded->SetupActionButton(translate(_actionTextKey));

    _rewarded->SetupActionButton(Format("+{0} {1}", LivesForAd, translate(BuyWithAdsKey)));
    _buyWithCoinsButton->SetCaption(
        {}, {}, Format("+{0} {1}  <sprite name=coin> {2}", LivesForCoins, translate(BuyWithCoinsKey), CoinsPrice()));
}

void MenuNoLives::OnBuyWithCoinsPressed() {
    if (!OffersCoins() || CoinsPrice() <= 0) return;
    GameData& data = GameData::Instance();
    // Short of coins, the player is sent to the bank; nothing is deducted and the popup stays
    // unanswered.
    if (data.CoinsAmount() < CoinsPrice()) return MenuController::Instance().OpenMenu<MenuBank>();
    data.SubstractCoins(CoinsPrice(), CoinsBalanceData::CreateSimpleData("out of lives"));
    GiveLiveAndClose(LivesForCoins, "coin");
}

void MenuNoLives::GiveLiveAndClose(int amount, const QString& placement) {
    // A late signal from the ad or the timer is ignored once another screen is on top.
    if (MenuController::Instance().CurrentScreen() != this) return;
    _needsToAnimateReward = true;
    GameData::Instance().OutOfLivesReward = amount;
    if (GameController* game = FindGame(); game && !_isAboutHint) {
        Marketing::Instance().FireAutoEvent("g_outoflives_action_getlives",
                                            {.game = game, .number = amount, .text = placement});
    }
    CloseWith(_isAboutHint ? "Add Hint" : "Add Lives");
}

void MenuNoLives::OnCancelPressed() {
    if (GameController* game = FindGame(); game && !_isAboutHint) {
        // The duration was taken on activation, so time spent in the popup doesn't count.
        Marketing::Instance().FireAutoEvent("g_outoflives_action_restart",
                                            {.game = game, .number = qRound(_gameDuration)});
    }
    CloseWith(_isAboutHint ? "Cancel Hint" : "Restart");
}

void MenuNoLives::CloseWith(const QString& answer) {
    // Stopped first, so that the timer can't grant a reward after the answer is given.
    _rewarded->CancelTimer();
    MenuController::Instance().ParamToOpenScreen = answer;
    CloseMenu();
}

void MenuNoLives::OnBackButton() {
    // In the hint form the back key counts as a cancel; the lives form ignores it.
    if (_isAboutHint) OnCancelPressed();
}

double MenuNoLives::AnimateDisappear() {
    const Tween sequence = AnimationDisappearFade().Insert(0, _coinsContainer->AnimateHide());
    if (_needsToAnimateReward && !_isAboutHint) {
        sequence.Insert(0, AchieveHeart())
            .InsertCallback(0, [] { MenuController::Instance().PlaySound(SoundCode::RestoreHeart); })
            .SetDelay(0.5);
    }
    // The length is read last, so that it covers the flight as well as the fade.
    return GetAnimationTime(sequence);
}

// The popup's heart leaves the fading card and lands on the game's first heart.
Tween MenuNoLives::AchieveHeart() {
    GameController* game = FindGame();
    const QQuickItem* place = game ? game->Lives().GetHeartPlace() : nullptr;
    if (!place) return {};

    SvgImage* shown = OffersCoins() ? _newHeartIcon : icon;
    // Both rectangles are brought into the popup's own coordinates, where they can be compared.
    const QRectF from = mapRectFromItem(shown, shown->boundingRect());
    const QRectF to = mapRectFromItem(place, place->boundingRect());
    shown->setOpacity(0);
    auto* heart = new SvgImage(this);
    heart->SetSource(shown->Source());
    heart->setPosition(from.topLeft());
    heart->setSize(from.size());

    // Scaling keeps the centre in place, so the centres are matched rather than the corners. From
    // an 80-wide square at (100, 100) to a 40-wide one at (20, 10), the centres are (140, 140) and
    // (40, 30), the goal is (0, -10) and the scale 0.5, which puts the shrunken heart exactly on
    // the target.
    const QPointF goal = from.topLeft() + to.center() - from.center();
    // The two axes ease differently, which bends the path into a curve.
    return Tweens::Sequence(this)
        .Join(Tweens::To(heart, "y", goal.y(), FlightTime).SetEase(Ease::InQuad))
        .Join(Tweens::To(heart, "x", goal.x(), FlightTime).SetEase(Ease::InBack))
        .Join(Tweens::Scale(heart, to.width() / from.width(), FlightTime).SetEase(Ease::InExpo));
}

} // namespace Vividod
