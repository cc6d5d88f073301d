#pragma once

#include "analytics/reminder_planner.h"
#include "app/game_loader.h"
#include "content/downloadable_asset_provider.h"
#include "content/pm_data_loader.h"
#include "daily_challenge/model/dc_session.h"
#include "economy/happy_hours/happy_hours.h"
#include "economy/in_app_controller.h"
#include "economy/rate/in_game_rate_screens.h"
#include "engine/engine.h"
#include "engine/io/paths.h"
#include "events/model/seasonal_event_manager.h"
#include "events/view/event_countdown_dates.h"
#include "experiments/ab_test_info.h"
#include "experiments/feature_config.h"
#include "experiments/pelmora_config_controller.h"
#include "host/desktop_host.h"
#include "localization/localization_manager.h"
#include "marketing/marketing.h"
#include "native/ads_manager_pelmo.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "native/corvane_zendesk.h"
#include "native/crashlytics_init.h"
#include "state/game_data.h"
#include "store/cached_info.h"
#include "store/prefs.h"
#include "ui/menu_controller.h"
#include "ui/pictures/async_loading_manager.h"

struct AppOptions {
    EngineOptions engine;
    bool tablet = false;
};

// The composition root: it owns every long-lived object of the game and wires the lower folders to the higher ones.
// Destroying it quits. Members stand in the order in which they depend on each other.
class App {
public:
    explicit App(const AppOptions& options);
    ~App();

    // Until this is called the objects exist, but no content is open and nothing is shown.
    void Start() { _loader.Start(); }
    // The same for a real window, which first gets the splash to show while the content opens.
    void StartBehindSplash() { _loader.StartBehindSplash(); }

private:
    Engine _engine;
    Prefs _prefs{Paths::Data("settings.db")};
    CachedInfo _cachedInfo;

    DesktopHost _host;
    CrashlyticsInit _crashForwarding;
    AppEvents _appEvents{AbTestInfo::ActiveAbTests()};
    CorvaneUtils _screenHelpers;
    CorvaneZendesk _supportChat;
    AdsManagerPelmo _ads;
    PelmoraConfigController _remoteConfig;
    FeatureConfig _features;
    AbTestInfo _abTests;

    DownloadableAssetProvider _assetProvider;
    PMDataLoader _content;
    LocalizationManager _localization{CorvaneUtils::GetLocale};
    Marketing _marketing;
    GameData _gameData;
    MenuController _menu;
    AsyncLoadingManager _textureLoader;
    InAppController _economy;
    HappyHours _happyHours;
    InGameRateScreens _rateScreens;
    Corvane::DailyChallenge::DCSession _daily;
    SeasonalEventManager _events;
    EventCountdownDates _eventDates{_events};
    ReminderPlanner _reminders;

    GameLoader _loader;
    QObject _lifetime;
};
