#pragma once

#include "engine/engine.h"
#include "engine/io/paths.h"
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

    QObject _lifetime;
};
