#include <map>

#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/tween/tweens.h"
#include "store/prefs.h"
#include "support/budget.h"
#include "support/settings_file_pages.h"
#include "support/test_engine.h"
#include "support/timing.h"

namespace {

void TenSecondsOfAnimationUndrawn(benchmark::State& state) {
    TestEngine engine;
    Tweens::Rotate(new QQuickItem(engine.window.Stage()), 360, 1).SetLoops(Tween::Forever);
    const Stopwatch watch;
    for (auto _ : state) engine.player.Wait(10);
    Judge(state, watch.Processor() / double(state.iterations()), 300, "CPU ms");
}
BENCHMARK(TenSecondsOfAnimationUndrawn)->Unit(benchmark::kMillisecond);

// Each round opens both stores anew and flushes each ten times. The two take turns, so that whatever else the machine
// and its disk are doing slows both alike.
void FlushOneKeyAmong5000(benchmark::State& state) {
    constexpr int Few = 50;
    constexpr int Many = 5000;
    constexpr int FlushesARound = 10;
    const TestEngine engine;
    const auto path = [](int keys) { return Paths::Data(QString("%1_keys.db").arg(keys)); };
    for (const int keys : {Few, Many}) {
        Prefs prefs(path(keys));
        for (int key = 0; key < keys; ++key) prefs.SetInt(QString("key_%1").arg(key), key);
    }
    std::map<int, Samples> milliseconds;
    int value = 0;
    for (auto _ : state) {
        for (const int keys : {Few, Many}) {
            Prefs prefs(path(keys));
            for (int flush = 0; flush < FlushesARound; ++flush) {
                prefs.SetInt("key_7", --value);
                const Stopwatch watch;
                prefs.Save();
                milliseconds[keys].Add(watch.Real());
            }
        }
    }
    const double few = state.counters["among_50_us"] = 1000 * milliseconds[Few].Median();
    const double many = state.counters["among_5000_us"] = 1000 * milliseconds[Many].Median();
    Judge(state, many / few, 2, "times the flush among 50");
}
BENCHMARK(FlushOneKeyAmong5000)->Iterations(30)->Unit(benchmark::kMillisecond);

// A settings file of about 400 KB, most of it a long text, against the same file whose pieces are bent into a lattice
// two levels deep, as a damaged disk could leave it: following the pointers, a reading would meet each piece 3721
// times. The damaged file is set aside and its values rescued into a new one, so each load starts from a copy.
void LoadADamagedFile(benchmark::State& state) {
    const TestEngine engine;
    const QString sound = Paths::Data("sound.db");
    const QString damaged = Paths::Data("damaged.db");
    {
        Prefs prefs(sound);
        prefs.SetString("long", QString(285'000, u'd'));
        for (int key = 0; key < 50; ++key) prefs.SetInt(QString("key_%1").arg(key), key);
    }
    const QByteArray soundFile = *Files::Read(sound);
    QFile::copy(sound, damaged);
    SettingsFilePages::BendIntoALattice(damaged, "pieces", 2);
    const QByteArray damagedFile = *Files::Read(damaged);
    Samples soundTimes, damagedTimes;
    for (auto _ : state) {
        for (const auto& [path, file, times] :
             {std::tie(sound, soundFile, soundTimes), std::tie(damaged, damagedFile, damagedTimes)}) {
            QFile::remove(path + ".damaged");
            if (!Files::WriteAtomically(path, file)) throw std::runtime_error("The settings file cannot be written");
            times.AddProcessorTimeOf([&] { SettingsDatabase(path).Load(); });
        }
    }
    state.counters["sound_kB"] = double(soundFile.size()) / 1000;
    state.counters["damaged_kB"] = double(damagedFile.size()) / 1000;
    state.counters["sound_ms"] = soundTimes.Median();
    state.counters["damaged_ms"] = damagedTimes.Median();
    Judge(state, damagedTimes.Median() / soundTimes.Median(), 3, "times the load of a sound file");
}
BENCHMARK(LoadADamagedFile)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
