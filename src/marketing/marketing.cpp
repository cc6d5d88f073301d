/*
 * Checks whether an action is allowed at all, then hands it to the helper that carries it out. An
 * event passes from FireAutoEvent through the catalogue and its builder to FireCustomEvent, which
 * adds the purchase status and sends it. Gaining focus runs a fixed sequence in OnAppActive that
 * ties together sessions, reminders and the signals to the game and its screens. The counters are
 * read from `data` under string keys each time, so a writer elsewhere that uses the same key is
 * seen at once.
 */
#include "marketing/marketing.h"

#include <cmath>
#include <utility>

#include "base/format.h"
#include "engine/frame/clock.h"
#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"
#include "log/d.h"
#include "native/ads_manager_pelmo.h"
#include "native/app_events.h"

namespace {

constexpr auto EvSpentTime = "time_in_app_stp";
constexpr auto EvLevelStarted = "levelstarted";
constexpr auto EvMcNewLevelsIn = "mc_new";
constexpr auto EvMcTooltips = "mctooltips";
constexpr auto EvCursorTapsToEvent = "cursor_taps_bfse";
constexpr auto EvGdprAccept = "gdpr_ok";
constexpr auto EvIsRemovedAds = "removed_ads";

} // namespace

Marketing::Marketing() {
    AdsManagerPelmo& ads = AdsManagerPelmo::Instance();
    // Evaluated whenever the ads code asks, so a later purchase counts without another
    // registration.
    ads.IsAdsRemoved = [] { return Instance().IsAdsRemoved(); };
    ads.Ready.Connect(&_lifetime, [this] { SetupAds(); });
    _advertising.OnPlaying.Connect(&_lifetime, [this](bool playing) { OnAdBlocksScreen.Emit(playing); });
    _advertising.OnRewardedSuccess.Connect(&_lifetime, [this] {
        AppEvents::CorvUtils().OnRewardedSuccess();
        OnRewardedSuccess.Emit();
    });
}

void Marketing::SetDisableAllActivity(bool disable) {
    _disableAllActivity = disable;
    // The own flag and store are switched before the signal, so listeners already find the hub in
    // its new state.
    data.SetWritesDisabled(disable);
    OnDisableAllActivity.Emit(disable);
}

void Marketing::FireAutoEvent(const QString& eventName, const EventContext& link) {
    if (_disableAllActivity) return;
    const auto* event = _catalogue.Find(eventName);
    if (!event) {
        D::LogError(D::Tag::Marketing, "Redundant EVENT is trying to be sent <b>'" + eventName + "'</b>");
        return;
    }
    EventParameters parameters;
    if (event->PrepareProcess) event->PrepareProcess(parameters, link);
    // A builder's token replaces the name, but the targets still come from the original event's
    // entry.
    const QString name = parameters.Take(EventCatalogue::EvKeyChangeToken).value_or(eventName);
    if (name.isEmpty()) return;
    FireCustomEvent(name, std::move(parameters), event->Type);
    // The list is emptied before the loop, so each extra event starts with a fresh one. If it kept
    // its entries, the nested call would find them again and recurse without end.
    for (const QString& extra : std::exchange(_additionalEvents, {})) FireAutoEvent(extra, link);
}

void Marketing::FireCustomEvent(const QString& id, EventParameters parameters, CorvaneAnalyticsSystems systems) {
    // Added last, so it overrides a parameter of the same name set by a builder or caller.
    parameters["nbo"] = PurchaseStatusText();
    CorvaneAnalytics::SendEvent(systems, id, parameters);
}

void Marketing::SetEventBuilder(const QString& eventName, EventBuilder builder) {
    _catalogue.SetBuilder(eventName, std::move(builder));
}

void Marketing::PasteTimestampForEvent(const QString& key, bool toRemove) {
    // Removal stores the empty text, which TimespanFromEvent reads as 0 and treats as no stamp.
    data.SetText(key, toRemove ? QString() : QString::number(Time::Game(), 'f', 3));
}

float Marketing::TimespanFromEvent(const QString& key, float def) const {
    const double stamp = data.GetText(key).toDouble();
    // Anything below 0.01 counts as missing and gives `def`. With a stamp of 12.5 and the clock at
    // 20 the result is 7.5.
    return stamp >= 0.01 ? static_cast<float>(Time::Game() - stamp) : def;
}

QString Marketing::TimespanFromEventForStat(const QString& key, float precision) const {
    const float seconds = TimespanFromEvent(key, 0);
    // Rounds to a multiple of the precision: 7.3 seconds at precision 5 is 1.46 steps, rounded to
    // 1, giving "5". Zero or less leaves the seconds unrounded, and a missing stamp gives "0".
    return QString::number(precision > 0 ? std::nearbyint(seconds / precision) * precision : seconds, 'g', 7);
}

void Marketing::OnAppActive(bool active) {
    // Losing focus only records the leaving; everything below belongs to an arrival.
    if (!active) return _sessions.RecordLeaving();
    ReturnAfterAbsence();
    // Set after the absence is dealt with, so on the first arrival listeners of those signals
    // still see AppStarted as false.
    _appStarted = true;
    const SessionTracker::Arrival arrival = _sessions.AdvanceStreak();
    if (arrival.previousStart && _reminders) _reminders->RefreshNotifOrder(*arrival.previousStart);
    if (!arrival.streakEvent.isEmpty()) FireAutoEvent(arrival.streakEvent);
    // Comes before OnSyncProgress, so a new player's defaults are applied before the progress
    // files are synchronised.
    if (arrival.isFirstEver) {
        _rateTiming.OnFirstSession();
        OnFirstSession.Emit();
    }
    OnSyncProgress.Emit();
    _sessions.RecordArrival();
    RenewNotification();
    OnReportTopScreen.Emit();
}

void Marketing::ReturnAfterAbsence() {
    // A failure among the listeners is logged and stops here, so the rest of OnAppActive still
    // runs.
    try {
        if (!_sessions.MeasureAbsence()) return;
        // Dropped before the screens change, or the interstitial's follow-up could still act for a
        // screen the player is being taken away from.
        _advertising.AbandonInterstitial();
        OnBackToStartScreen.Emit();
        OnDelayedFocus.Emit();
    } catch (const std::exception& error) {
        D::LogError(D::Tag::Marketing, error.what());
    }
}

void Marketing::InitConfigKeys() {
    PelmoraConfigController::Init();
}

int Marketing::SpentTimeStamp() const {
    return data.GetValue(EvSpentTime);
}

void Marketing::SetSpentTimeStamp(int seconds) {
    data.SetValue(EvSpentTime, seconds);
}

int Marketing::LevelsFinished() const {
    return data.GetValue(EvLevelFinished);
}

int Marketing::LevelsStarted() const {
    const auto isOpenGame = [this](const QString& key) {
        // Matches the keys made by LevelStartedKey, one for each difficulty. With 12 levels
        // finished and two such keys above zero, LevelsStarted returns 14.
        return key.startsWith(EvLevelStarted) && data.GetValue(key) > 0;
    };
    return LevelsFinished() + static_cast<int>(data.GetKeys(isOpenGame, false).size());
}

QString Marketing::LevelStartedKey(const QString& difficultyName) {
    return Format("{0}_{1}", EvLevelStarted, difficultyName);
}

int Marketing::NewLevelsInCollection() const {
    return data.GetValue(EvMcNewLevelsIn);
}

void Marketing::SetNewLevelsInCollection(int count) {
    data.SetValue(EvMcNewLevelsIn, count);
}

int Marketing::CursorTapsFromLatestEvents() const {
    return data.GetValue(EvCursorTapsToEvent);
}

void Marketing::SetCursorTapsFromLatestEvents(int count) {
    data.SetValue(EvCursorTapsToEvent, count);
}

void Marketing::SetMcVisited(bool visited) {
    _mcVisited = visited;
    // A visit uses up the news, so the tooltip needs a new batch of levels before it can return.
    if (visited) SetNewLevelsInCollection(0);
}

float Marketing::ShouldShowTooltipMc() {
    const int newLevels = NewLevelsInCollection();
    const int shown = data.GetValue(EvMcTooltips);
    const bool isBack = StartScreenVisits > 1;
    const bool hasNews = newLevels >= PelmoraConfigController::GetConfigValue("mc_discovery_interval", 10);
    const bool mayRepeat = shown < PelmoraConfigController::GetConfigValue("mc_discovery_summ", 3);
    D::Log(D::Tag::Visual, Format("Tooltip Conditions: {0} {1} {2}({3}) {4}({5})", isBack, !_mcVisited, hasNews,
                                  newLevels, mayRepeat, shown));
    // With the default settings, 10 new levels and 2 earlier showings pass from the second start
    // screen visit on, and the answer is 3 seconds. That showing raises the count to 3, so the
    // next call returns -1.
    if (!FeatureExtensions::Enabled(Feature::MyCollection) || !isBack || _mcVisited || !hasNews || !mayRepeat)
        return -1;
    data.SetValue(EvMcTooltips, shown + 1);
    return static_cast<float>(PelmoraConfigController::GetConfigValue("mc_discovery_time", 3));
}

void Marketing::SetActiveScreen(const QString& screenName) {
    if (!_disableAllActivity) _screens.ReportSoon(screenName);
}

void Marketing::RenewNotification() {
    if (_reminders && !_disableAllActivity) _reminders->RenewNotification();
}

void Marketing::RenewDailyNotification() {
    if (_reminders && !_disableAllActivity) _reminders->RenewDailyNotification();
}

void Marketing::RenewEventNotifications() {
    if (_reminders && !_disableAllActivity) _reminders->RenewEventNotifications();
}

void Marketing::SetupAds() {
    AdsManager* ads = AdsManagerPelmo::Ads();
    if (!ads) return D::LogError(D::Tag::Modules, "Ads Manager doesn't ready!");
    data.SetValue(EvGdprAccept, 1);
    _advertising.Setup(*ads);
}

bool Marketing::IsAdsRemoved() const {
    return data.GetValue(EvIsRemovedAds) > 0;
}

void Marketing::SetIsAdsRemoved(bool removed) {
    data.SetValue(EvIsRemovedAds, removed);
    D::Log(Format("[InApps] Set IsAdsRemoved {0}", removed));
    // Reads the flag back from `data`, so it must follow the write above.
    RefreshRemoveAdsStatus();
    CorvUtilsAndroid::SetAdsStatus(IsAdsRemoved());
}

void Marketing::CheckRewarded() {
    if (FeatureExtensions::Enabled(Feature::InApps)) RefreshRemoveAdsStatus();
}

void Marketing::RefreshRemoveAdsStatus() {
    AdsManager* ads = AdsManagerPelmo::Ads();
    if (!ads) return;
    const bool allowed = !IsAdsRemoved();
    ads->SetIsInterstitialEnable(allowed);
    ads->SetIsBannerEnable(allowed);
    // Rewarded videos stay enabled after removal while the in-app feature is on, which lets calls
    // with `force` still find one.
    ads->SetIsRewardedEnable(allowed || FeatureExtensions::Enabled(Feature::InApps));
}

bool Marketing::IsRewardedReady(const QString& placement, bool force) {
    AdsManager* ads = AdsManagerPelmo::Ads();
    return (force || !Instance().IsAdsRemoved()) && ads && ads->IsRewardedReady(placement);
}

void Marketing::CacheRewarded(bool force) {
    AdsManager* ads = AdsManagerPelmo::Ads();
    // Asks for a new video only when none is ready for any placement.
    if ((force || !Instance().IsAdsRemoved()) && ads && !ads->IsRewardedReady("any")) ads->CacheRewarded();
}

bool Marketing::TryShowRewarded(const QString& place, Action onSuccess, bool force, Action onFail) {
    // On false neither callback runs, here or in the facade.
    if (_disableAllActivity || (IsAdsRemoved() && !force)) return false;
    return _advertising.ShowRewarded(place, std::move(onSuccess), std::move(onFail));
}

bool Marketing::TryShowInterstitial(QObject* host, const QString& place, Action onFinish) {
    if (_disableAllActivity || LevelsFinished() < AdsLevelsDelay || IsAdsRemoved()) return false;
    // Tested last, so the skip is used up only by an interstitial that would otherwise have been
    // tried. One refused above, for too few levels say, leaves it pending.
    if (std::exchange(_skipNextInter, false)) return false;
    return _advertising.ShowInterstitial(host, place, std::move(onFinish));
}

void Marketing::ShowBanner() {
    AdsManager* ads = AdsManagerPelmo::Ads();
    if (ads && !_disableAllActivity) ads->ShowBanner(CorvBannerPosition::bottom, "bottom");
}

void Marketing::HideBanner() {
    // Works even with the off switch thrown, so a banner that is already up can still be taken
    // down.
    if (AdsManager* ads = AdsManagerPelmo::Ads()) ads->HideBanner();
}

bool Marketing::TryToShowRateDialog(Action onComplete) {
    // With the off switch thrown, the timing isn't consulted and onComplete isn't passed on.
    return !_disableAllActivity && _rateTiming.TryToShowRateDialog(LevelsFinished(), std::move(onComplete));
}
