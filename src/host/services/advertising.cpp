/*
 * Answers the game's calls for advertisements with cards of its own and reports their progress
 * back as states. A kind is on only while the mode offers it and the game has enabled it, and no
 * kind is enabled at first. One flag, set while a card is open, holds back both full-screen kinds.
 * The banner is rebuilt from the current state after each change to a switch, its edge or the
 * window's size.
 */
#include "host/services/advertising.h"

#include "engine/game_window.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"

using NativeClass::Ads;

namespace {

constexpr double CardSeconds = 3;
constexpr QSizeF PhoneBanner{320, 50};
constexpr QSizeF TabletBanner{728, 90};

} // namespace

Advertising::Advertising(MethodTable& methods, AdsMode mode, HostCards& cards, const DeviceFacts& device)
    : _cards(cards),
      _device(device),
      _rewarded{"Rewarded", mode != AdsMode::None},
      _interstitial{"Interstitial", mode == AdsMode::All},
      _banner{"Banner", mode == AdsMode::All} {
    // The methods keep pointers to this object and its kinds, so it must stay in place for as long
    // as they can be called.
    methods.Add(Ads, "AdsInit", [this](const QString& text) {
        _game = AnswerTarget(text);
        _game.Send("CASdkInitialized");
    });
    for (Kind* kind : {&_rewarded, &_interstitial, &_banner}) AddSwitches(methods, *kind);
    for (const Kind* kind : {&_rewarded, &_interstitial}) {
        methods.Add(Ads, "Is" + kind->name + "Cached", [this, kind] { return IsReady(*kind); });
        methods.Add(Ads, "Show" + kind->name, [this, kind] { return Show(*kind); });
    }

    methods.Add(Ads, "ShowBanner", [this](const QString& /*placement*/, const QString& edge) {
        _bannerEdge = edge;
        UpdateBanner();
    });
    methods.Add(Ads, "HideBanner", [this] {
        _bannerEdge.clear();
        UpdateBanner();
    });
    // Tells the height while the kind is on, even if no edge is set and nothing shows.
    methods.Add(Ads, "GetBannerHeight", [this] { return _banner.IsOn() ? qRound(BannerSize().height()) : 0; });
    GameWindow::Instance().ScreenSizeChanged.Connect(&_lifetime, [this] { UpdateBanner(); });
}

void Advertising::AddSwitches(MethodTable& methods, Kind& kind) {
    for (const bool enable : {true, false}) {
        methods.Add(Ads, (enable ? "Enable" : "Disable") + kind.name, [this, &kind, enable] {
            kind.enabled = enable;
            UpdateBanner();
        });
    }
}

bool Advertising::Show(const Kind& kind) {
    if (!IsReady(kind)) return false;
    const QString answer = "CA" + kind.name + "StateChanged";
    HostCard* card = _cards.Open("AdCard", {{"rewarded", &kind == &_rewarded}});
    _playing = true;
    _game.SendState(answer, "showing");

    Tweens::To(card, "progress", 1.0, CardSeconds).SetEase(Ease::Linear).OnComplete([this, card, answer] {
        // Sent before the card closes, so that the game hears "completed" ahead of "closed".
        _game.SendState(answer, "completed");
        card->Close();
    });
    card->Closed.Connect(&_lifetime, [this, answer] {
        _playing = false;
        _game.SendState(answer, "closed");
    });
    return true;
}

void Advertising::UpdateBanner() {
    // The old strip goes before the checks, so this is also how the banner is hidden.
    Templates::Destroy(std::exchange(_bannerItem, nullptr));
    if (!_banner.IsOn() || _bannerEdge.isEmpty()) return;

    const QSizeF size = BannerSize();
    const QSizeF room = GameWindow::Instance().ScreenSize() - size;
    // Centred across: in a window 750 wide a banner of 640 starts at 55. An edge other than "top"
    // means the bottom.
    _bannerItem = _cards.OpenBanner({QPointF(room.width() / 2, _bannerEdge == "top" ? 0 : room.height()), size});
}

QSizeF Advertising::BannerSize() const {
    // At a density of 2 the phone's banner is 640 x 100 pixels.
    return (_device.IsTablet() ? TabletBanner : PhoneBanner) * _device.Density();
}
