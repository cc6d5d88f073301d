#pragma once

#include "engine/app_state.h"
#include "engine/frame/frame_loop.h"
#include "engine/game_window.h"
#include "engine/input.h"
#include "engine/io/audio.h"
#include "engine/io/http.h"
#include "engine/io/native_port.h"
#include "engine/templates.h"

struct EngineOptions {
    DateTime now;
    uint32_t seed = 0;
    QSize windowSize{540, 1080};
    bool useSoundDevice = false;
};

// Everything that the game stands on. It is made before the game and destroyed after it.
struct Engine {
    explicit Engine(const EngineOptions& options)
        : loop(options.now, options.seed), audio(options.useSoundDevice), window(options.windowSize) {}

    FrameLoop loop;
    AppState state;
    Input input;
    NativePort port;
    Http http;
    Audio audio;
    Templates templates;
    GameWindow window;
};
