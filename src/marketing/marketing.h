#pragma once

#include <QObject>

#include "base/signal.h"
#include "base/singleton.h"
#include "marketing/advertising_facade.h"
#include "marketing/event_catalogue.h"
#include "marketing/rate_timing.h"
#include "marketing/reminder_planner_interface.h"
#include "marketing/screen_tracker.h"
#include "marketing/session_tracker.h"
#include "store/tracking_data.h"

// The analytics and engagement hub. It sends analytics events, keeps the player's session and
// level counters, knows which screen an action came from, shows advertisements and decides when to
// ask for a rating. It lies below the game state and the screens and reaches them by its signals.
class Marketing : public Singleton<Marketing> {
public:
    using Action = std::function<void()>;

    // Finished levels needed before cross-promotion and interstitials.
    static constexpr int AdsLevelsDelay = 2;

    // Keys of `data` that the game writes and the parameter builders read.
    static constexpr auto EvLevelFinished = "levelfinished";
    static constexpr auto EvHintUsedTotal = "hintusedtotal";
    static constexpr auto EvTutuType = "tutuvariant";
    static constexpr auto EvTutuStartTime = "tutustart_tstmp";
    static constexpr auto EvTutuStepTime = "tutustep_tstmp";
    static constexpr auto EvLastMistakeTime = "lastmistake_tstmp";

    Marketing();

    // The hub's persisted counters and stamps.
    TrackingData data;

    // The off switch: no catalogued events, advertisements, reminders or tracked writes.
    bool DisableAllActivity() const { return _disableAllActivity; }
    void SetDisableAllActivity(bool disable);
    // The switch was thrown: other tracked stores follow it.
    Signal<bool> OnDisableAllActivity;

    // --- Events

    // Sends a catalogued event with the parameters that its builder, if any, gathers.
    void FireAutoEvent(const QString& eventName, const EventContext& link = {});
    void FireCustomEvent(const QString& id, EventParameters parameters = {},
                         CorvaneAnalyticsSystems systems = CorvaneAnalyticsSystems::All);
    // Gives a catalogued event its parameter builder.
    void SetEventBuilder(const QString& eventName, EventBuilder builder);
    // For builders: sends another catalogued event, with the same context, after the current one.
    void AddExtraEvent(const QString& eventName) { _additionalEvents.append(eventName); }

    // A stamp is a moment of the game clock, which restarts with the app.
    void PasteTimestampForEvent(const QString& key, bool toRemove = false);
    float TimespanFromEvent(const QString& key, float def) const;
    QString TimespanFromEventForStat(const QString& key, float precision = 1) const;

    // --- Sessions

    void OnAppActive(bool active);
    void InitConfigKeys();
    bool AppStarted() const { return _appStarted; }
    int DaysFromLastSession() const { return _sessions.DaysFromLastSession(); }
    int SpentTimeStamp() const;
    void SetSpentTimeStamp(int seconds);

    // The very first session began: the game state applies its defaults.
    Signal<> OnFirstSession;
    // The app gained focus: the game state synchronises its progress files.
    Signal<> OnSyncProgress;
    // The app gained focus: the screen manager calls SetCurrentScreenToTrack for its top screen.
    Signal<> OnReportTopScreen;
    // The player was away for long: the screen manager goes back to the start screen...
    Signal<> OnBackToStartScreen;
    // ...and then this tells the start screen.
    Signal<> OnDelayedFocus;

    bool ShouldShowCrossPromo = true;
    int StartScreenVisits = 0;

    // --- Levels and the collection

    int LevelsFinished() const;
    // Finished levels, plus one for each difficulty with a game opened in this run and still open.
    int LevelsStarted() const;
    static QString LevelStartedKey(const QString& difficultyName);
    int NewLevelsInCollection() const;
    void SetNewLevelsInCollection(int count);
    int CursorTapsFromLatestEvents() const;
    void SetCursorTapsFromLatestEvents(int count);
    bool McVisited() const { return _mcVisited; }
    void SetMcVisited(bool visited);
    // Seconds after which to show the collection's tooltip, or -1. A yes counts as a showing.
    float ShouldShowTooltipMc();

    // --- Screens

    void SetActiveScreen(const QString& screenName);
    void SetCurrentScreenToTrack(const QString& screenName) { ScreenTracker::Report(screenName); }
    // The screen that the current action came from.
    QString ScreenFrom() const { return _screens.Origin(); }
    void SetScreenFrom(const QString& screenName) { _screens.SetOrigin(screenName); }
    // Overrides the origin until it is set to the empty text.
    void SetScreenFromForced(const QString& screenName) { _screens.ForceOrigin(screenName); }
    // The analytics name of a screen, or without one of the origin.
    static QString GetScreenFrom(const QString& screenName) { return ScreenTracker::AnalyticsName(screenName); }
    static QString GetScreenFrom() { return GetScreenFrom(Instance().ScreenFrom()); }

    // --- Reminders

    void SetReminderPlanner(IReminderPlanner* planner) { _reminders = planner; }
    // These do nothing without a planner.
    void RenewNotification();
    void RenewDailyNotification();
    void RenewEventNotifications();

    // --- Advertising

    bool IsAdsRemoved() const;
    void SetIsAdsRemoved(bool removed);
    void CheckRewarded();
    bool IsAdsPlaying() const { return _advertising.IsAdsPlaying(); }
    // With `force`, rewarded videos are offered even to a player whose advertisements are removed.
    static bool IsRewardedReady(const QString& placement, bool force = false);
    static void CacheRewarded(bool force);
    bool TryShowRewarded(const QString& place, Action onSuccess, bool force = false, Action onFail = {});
    bool TryShowInterstitial(QObject* host, const QString& place, Action onFinish);
    // Refuses the next interstitial, once.
    void SkipNextInter() { _skipNextInter = true; }
    void ShowBanner();
    void HideBanner();

    // An advertisement opened (true) or closed: the screen manager blocks or unblocks its top screen.
    Signal<bool> OnAdBlocksScreen;
    Signal<> OnRewardedSuccess;

    // --- Rating

    bool TryToShowRateDialog(Action onComplete);
    void AddOulEventToCounter() { _rateTiming.AddOulEventToCounter(); }
    // Keeps the rate-us module's answer for the next win screen.
    void SetRateModuleWantsDialog(bool wanted) { _rateTiming.SetModuleWantsDialog(wanted); }

private:
    void ReturnAfterAbsence();
    void SetupAds();
    void RefreshRemoveAdsStatus();

    bool _disableAllActivity = false;
    bool _appStarted = false;
    bool _mcVisited = false;
    bool _skipNextInter = false;
    EventCatalogue _catalogue;
    QStringList _additionalEvents;
    SessionTracker _sessions{data};
    ScreenTracker _screens;
    AdvertisingFacade _advertising;
    RateTiming _rateTiming{data};
    IReminderPlanner* _reminders = nullptr;
    QObject _lifetime;
};
