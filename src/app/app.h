#pragma once

#include "engine/engine.h"
#include "engine/io/paths.h"
#include "experiments/ab_test_info.h"
#include "experiments/feature_config.h"
#include "experiments/pelmora_config_controller.h"
#include "host/desktop_host.h"
#include "native/ads_manager_pelmo.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "native/corvane_zendesk.h"
#include "native/crashlytics_init.h"
#include "store/cached_info.h"
#include "store/prefs.h"

struct AppOptions {
    EngineOptions engine;
    bool tablet = false;
};

// The composition root: it owns every long-lived object of the game and wires the lower folders to the higher ones.
// Making one starts the game; destroying it quits. Members stand in the order in which they depend on each other.
class App {
public:
    explicit App(const AppOptions& options);
    ~App();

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

    QObject _lifetime;
};
