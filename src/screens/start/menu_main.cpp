/*
 * Runs the start screen: its banners, offers, counters and tooltip. OnCreated connects to the
 * signals that last as long as the screen, and each OnActivate refreshes what is shown and
 * restarts the timers. Banners are set up again on activation, on regained focus and when the
 * polled state of the seasonal event changes. Most extras wait until the tutorial is passed, and
 * several are held back while marketing has all activity disabled.
 */
#include "screens/start/menu_main.h"

#include "base/format.h"
#include "daily_challenge/model/dc_data.h"
#include "daily_challenge/view/game/dc_start_screen_panel.h"
#include "economy/happy_hours/happy_hours.h"
#include "economy/in_app_controller.h"
#include "economy/shop/timed_pack.h"
#include "engine/frame/timers.h"
#include "experiments/feature.h"
#include "localization/localization_manager.h"
#include "log/d.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "screens/start/play_buttons.h"
#include "screens/wakeup_report.h"
#include "state/game_data.h"
#include "ui/menu_controller.h"

namespace {

constexpr auto AppearEvent = "g_startscreen";

bool TutorialPassed() {
    return GameData::Instance().TutorialPassed();
}

void ShowCrossPromoIfNeeded() {
    Marketing& marketing = Marketing::Instance();
    const bool due = marketing.ShouldShowCrossPromo && TutorialPassed() &&
                     marketing.LevelsFinished() >= Marketing::AdsLevelsDelay && !marketing.IsAdsRemoved();
    // The platform is asked only when the promo is due, and may decline. The request is cleared
    // only after a promo was shown, so a declined one is tried again at the next activation.
    if (!due || !AppEvents::CorvUtils().ShowCrossPromo()) return;
    D::Log(D::Tag::Modules, "<SIZE=30><b>PROMO Shown</b></size>");
    marketing.ShouldShowCrossPromo = false;
}

// The offer's last chance may interrupt other screens too, if they allow it.
void TimedPackTickLogic() {
    const MenuScreen* top = MenuController::Instance().CurrentScreen();
    if (Marketing::Instance().DisableAllActivity() || !FeatureExtensions::Enabled(Feature::InApps)) return;
    InAppController& offers = InAppController::Instance();
    if (top && top->AllowPopUpInterruption() && offers.IsStarterPackLastChance()) offers.StarterPackLastChance();
}

} // namespace

// Null when the screen is not active or is of another type.
MenuMain* MenuMain::Find() {
    return qobject_cast<MenuMain*>(MenuController::Instance().GetActiveScreen(ScreenName));
}

void MenuMain::OnCreated() {
    MenuScreen::OnCreated();
    Marketing::Instance().OnDelayedFocus.Connect(this, [this] { _events.UpdateReminderPopup(); });
    AppEvents::Instance().OnSessionStarted.Connect(this, [this] {
        // A new session may be what starts an event.
        UpdateEverySecond();
        Marketing::Instance().ShouldShowCrossPromo = true;
        ShowCrossPromoIfNeeded();
    });
    // Focus also returns while other screens cover this one; a hidden start screen ignores it.
    AppEvents::Instance().OnAppFocus.Connect(this, [this](bool focused) {
        if (focused && isVisible()) OnFocusRegained();
    });
    GameData::Instance().Ticker.Tick.Connect(this, TimedPackTickLogic);

    // Creation counts as one visit, and each later change to visible as another.
    ++Marketing::Instance().StartScreenVisits;
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (isVisible()) ++Marketing::Instance().StartScreenVisits;
    });
}

// The first activation always goes through, since the early return needs an earlier one. After it,
// an activation during "Closing" does nothing beyond the base class's part, and the timers keep
// running as they were.
void MenuMain::OnActivate() {
    MenuScreen::OnActivate();
    // The whole stack is being closed: a popup opened now would be closed at once, and bring us back here.
    if (std::exchange(_wasActivated, true) && MenuController::Instance().ParamToOpenScreen == "Closing") return;

    ConfigureButtons(*_buttonsSet);
    // Activations in quick succession restart the delay, so they give one event: a second one 0.1
    // s after the first cancels the pending report, and the event comes 0.2 s after the second.
    _appearReport.Cancel();
    _appearReport = Timers::After(this, 0.2, [] { Marketing::Instance().FireAutoEvent(AppearEvent); });
    _mcTooltip->setVisible(false);
    InitBanners();
    ShowCrossPromoIfNeeded();
    RefreshAwards();
    UpdateCoinsBalance();
    CheckHhEvent();
    // Without this each return to the screen would add another timer to those already polling.
    _everySecondTracker.Cancel();
    _everySecondTracker = Timers::Every(this, 1, 1, [this] { UpdateEverySecond(); });
}

void MenuMain::OnFocusRegained() {
    ReportWakeup(AppearEvent);
    InitBanners();
}

void MenuMain::UpdateEverySecond() {
    // TakeStateChange comes last because asking uses the change up. While another screen is on top
    // it is not asked, so the change waits and is found once this screen is on top again.
    if (!Marketing::Instance().DisableAllActivity() && IsOnTop() && _events.TakeStateChange()) InitBanners();
}

bool MenuMain::IsOnTop() const {
    return MenuController::Instance().CurrentScreen() == this;
}

void MenuMain::InitBanners() {
    _tabBar->Set(TabBarView::Main);
    // Before the tutorial is passed the tab bar is set, but no banner is added.
    if (!TutorialPassed()) return;
    InitDc();
    InitSeasonalEvent();
    InitInApps();
}

void MenuMain::InitDc() {
    using namespace Corvane::DailyChallenge;
    if (!FeatureExtensions::Enabled(Feature::DailyChallenge)) return;
    _bannerSystem->AddBanner(DCStartScreenPanel::Template, BannerType::DC);
    DCData::SetSource(DCSource::Banner);
    DCSession::Instance().isTablet = MenuController::IsIPad();
    _bannerSystem->GetBanner<DCStartScreenPanel>(BannerType::DC)->Init();
}

void MenuMain::InitSeasonalEvent() {
    // Popups are left out while the back button is locked; the banner is updated either way.
    if (!BackLocked) _events.InitEventPopups();
    _hasAwards = FeatureExtensions::Enabled(Feature::SeasonalEvent);
    emit awardsChanged();
    EventAnnouncer::InitEventBanner(*_bannerSystem);
}

void MenuMain::InitInApps() {
    InAppController& offers = InAppController::Instance();
    // The banner goes as soon as a refresh finds the offer gone; otherwise it gets the end time
    // afresh.
    if (!offers.IsStarterPackAvailable()) return _bannerSystem->RemoveBanner(BannerType::TimedPack);
    _bannerSystem->AddBanner(InAppController::PackBanner, BannerType::TimedPack);
    _bannerSystem->GetBanner<TimedPack>(BannerType::TimedPack)->Init(offers.StarterPackEndsTime());
}

void MenuMain::RefreshAwards() {
    const int count = GameData::Instance().NewAwards();
    // A negative count stands for news without a number: -1 gives "!", 3 gives "3", and 0 gives an
    // empty text.
    _awardsNews = count < 0 ? QString("!") : count > 0 ? QString::number(count) : QString();
    emit awardsChanged();
}

void MenuMain::UpdateCoinsBalance() {
    _coinsCounter->SetCoinsAmount(GameData::Instance().CoinsAmount());
    _coinsCounter->UpdateAttentionPanel();
}

// Deals with one of three cases: a running offer gets its ending watched, a possible one is
// proposed, and otherwise the finish popup gets its chance.
void MenuMain::CheckHhEvent() {
    if (!TutorialPassed()) return;
    // The offer stands after a "later", but must not come up again the moment that its own popup closes.
    const bool justOffered = std::exchange(_isOfferingHappyHours, false);
    IHhController& happyHours = HappyHours::Controller();
    if (happyHours.IsHhStarted()) {
        Signal<>& finished = _happyCounter->Timer()->OnTimerFinished;
        // This runs on every activation, so the old connection is dropped first; otherwise the
        // finish handler would run once for each visit.
        finished.Disconnect(this);
        finished.Connect(this, [] { HappyHours::Controller().TryShowFinishHhPopUp(); });
        return;
    }
    // The flag was taken above, so it holds back one check only: the activation after the popup
    // closes is skipped, and the next one may offer again.
    if (justOffered || !IsOnTop()) return;
    if (!happyHours.CanStartHhEvent(HhType::Return)) return happyHours.TryShowFinishHhPopUp();
    // Set before the popup opens, for the activation that follows its closing.
    _isOfferingHappyHours = true;
    // The callback may come after the badge is gone, and the QPointer is null by then.
    happyHours.ShowStartHhPopUp([badge = QPointer(_happyCounter)] {
        if (badge) badge->OnActivate();
    });
}

void MenuMain::OnReturnToScreen() {
    MenuScreen::OnReturnToScreen();
    if (FeatureExtensions::Enabled(Feature::MyCollection)) TryToShowTooltip();
}

void MenuMain::TryToShowTooltip() {
    Marketing& marketing = Marketing::Instance();
    if (marketing.IsAdsPlaying() || marketing.DisableAllActivity()) return;
    const float seconds = marketing.ShouldShowTooltipMc();
    // Zero or less means that no tooltip is due, and one still showing is hidden.
    if (seconds <= 0) return _mcTooltip->setVisible(false);
    SetTooltipText(marketing.NewLevelsInCollection());
    _mcTooltip->ActiveTime = seconds;
    _mcTooltip->ShowTooltip();
    // Cleared only after the text has used the number, so the same pictures are not announced
    // twice.
    marketing.SetNewLevelsInCollection(0);
}

// Shows the tooltip with a made-up count of 10, leaving the real count alone. Visibility is set
// last, so `on` has the final word.
void MenuMain::TooltipForcedShow(bool on) {
    SetTooltipText(10);
    _mcTooltip->ShowTooltipImmediately();
    _mcTooltip->setVisible(on);
}

void MenuMain::SetTooltipText(int newPictures) {
    _mcTooltip->Text()->SetText(Format(LocalizationManager::GetTranslation("mc_notification_ss"), newPictures));
}

void MenuMain::StartNewGame() {
    MenuController::Instance().StartNewGame();
}

bool MenuMain::HasTutorial() const {
    return GameData::Instance().HasTutorial();
}

void MenuMain::SetHasTutorial(bool value) {
    GameData::Instance().SetHasTutorial(value);
}

void MenuMain::OnBackButton() {
    AppEvents::QuitGame();
}

void MenuMain::ApplySafeArea(const QRectF& area) {
    MenuScreen::ApplySafeArea(area);
    // The tab bar's holder takes the same anchors as the safe area zone, after the base class has
    // handled the new area.
    _tabBarHolder->SetAnchors(safeAreaZone->AnchorMin(), safeAreaZone->AnchorMax());
}

// Slides this screen in from the left while the old one's panel takes part in the animation.
// `from` must not be null. It is sorted one below this screen, so that this one covers it. The
// result is the animation's duration.
double MenuMain::AnimateAppearFromLeft(MenuScreen* from) {
    setVisible(true);
    animFader->setVisible(true);
    SetInputEnabled(false);
    from->SetSortingOrder(SortingOrder() - 1);
    return GetAnimationTime(AnimationSlideOn(animFader, Left, from->panel));
}
