#pragma once

#include "engine/io/paths.h"
#include "host/desktop_host.h"
#include "native/app_events.h"
#include "store/cached_info.h"
#include "support/test_engine.h"

// The desktop host under the game's real bridges.
struct TestHost : testing::Test, TestEngine {
    // Starts the host, or starts it again on the same folders.
    void Launch(const Json& config = Json::object()) {
        WriteConfig(config);
        host.emplace(false);
    }

    std::optional<DesktopHost> host;
    CachedInfo cachedInfo;
    AppEvents events{{}};
    QObject lifetime;
};
