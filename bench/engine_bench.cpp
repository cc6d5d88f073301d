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

// Loads a settings file of about 400 KB, most of it a long text, against the same file whose table or index `btree` is
// bent into a lattice `levels` deep, as a damaged disk could leave it, and judges the damaged load in times the sound
// one. The damaged file is set aside and what could be read of it goes into a new one, so each load starts from a copy.
void CompareWithALattice(benchmark::State& state, const char* btree, int levels, double budget) {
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
    SettingsFilePages::BendIntoALattice(damaged, btree, levels);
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
    Judge(state, damagedTimes.Median() / soundTimes.Median(), budget, "times the load of a sound file");
}

// Following the pointers, a reading would meet each piece 3721 times.
void LoadADamagedFile(benchmark::State& state) {
    CompareWithALattice(state, "pieces", 2, 6);
}
BENCHMARK(LoadADamagedFile)->Iterations(30)->Unit(benchmark::kMillisecond);

// The list of tables, which the first statement reads before anything can check the file, five levels deep: read in
// full, it would give its entries 61 to the power of five times.
void LoadAFileWhoseListOfTablesIsALattice(benchmark::State& state) {
    CompareWithALattice(state, "sqlite_schema", 5, 3);
}
BENCHMARK(LoadAFileWhoseListOfTablesIsALattice)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
