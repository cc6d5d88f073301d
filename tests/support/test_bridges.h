#pragma once

#include "engine/io/paths.h"
#include "log/d.h"
#include "native/app_events.h"
#include "native/corvane_utils.h"
#include "store/cached_info.h"
#include "store/prefs.h"
#include "support/log_watch.h"
#include "support/recording_host.h"
#include "support/test_engine.h"

// The stores and the utilities bridge over a recording host.
struct TestBridges : TestEngine {
    TestBridges() { host.results = {{"getLastAnrTimeInterval", -1}, {"getLastCrashTimeInterval", -1}}; }

    // Sends an answer of the device's and lets it arrive.
    void Answer(const QString& object, const QString& method, const QString& text) {
        port.SendMessage(object, method, text);
        player.Wait(Player::FrameSeconds);
    }

    Prefs prefs{Paths::Data("settings.db")};
    CachedInfo cachedInfo;
    RecordingHost host;
    AppEvents events{{"ab_one", "ab_two"}};
    CorvaneUtils screenHelpers;
    QObject lifetime;
};

// A LogWatch that also hears the errors and warnings of D, which is silent otherwise.
struct ErrorWatch : LogWatch {
    ErrorWatch() {
        D::SetFilter([](D::LogType type, D::Tag) { return type != D::LogType::Log; });
    }
    ~ErrorWatch() { D::SetFilter({}); }
};
