#include <benchmark/benchmark.h>

#include "engine/io/paths.h"
#include "engine/tween/tweens.h"
#include "store/prefs.h"
#include "support/test_engine.h"

namespace {

void TenSecondsOfAnimationUndrawn(benchmark::State& state) {
    TestEngine engine;
    Tweens::Rotate(new QQuickItem(engine.window.Stage()), 360, 1).SetLoops(Tween::Forever);
    for (auto _ : state) engine.player.Wait(10);
}
BENCHMARK(TenSecondsOfAnimationUndrawn)->Unit(benchmark::kMillisecond);

void FlushOneKeyAmong(benchmark::State& state) {
    const TestEngine engine;
    Prefs prefs(Paths::Data("settings.db"));
    for (int key = 0; key < state.range(0); ++key) prefs.SetInt(QString("key_%1").arg(key), key);
    prefs.Save();
    int value = 0;
    for (auto _ : state) {
        prefs.SetInt("key_7", --value);
        prefs.Save();
    }
}
BENCHMARK(FlushOneKeyAmong)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
