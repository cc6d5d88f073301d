/*
 * Times a full run of the packer as a child process and judges it in seconds, with its output in a
 * temporary folder.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "packer_paths.h"
#include "support/budget.h"
#include "support/timing.h"

namespace {

// Tracing, checking and packing from nothing, on as many cores as the packer takes.
void PackEverything(benchmark::State& state) {
    const QTemporaryDir folder;
    const Stopwatch watch;
    for (auto _ : state) {
        const int exitCode =
            QProcess::execute(PELMORA_PACKER, {"--content", PELMORA_CONTENT_DIR, "--font", PELMORA_EMOJI_FONT,
                                               "--annotations", PELMORA_CLDR_ANNOTATIONS, "--traced",
                                               folder.filePath("traced.txt"), "--packages", folder.path()});
        if (exitCode != 0) state.SkipWithError("the packer failed");
    }
    // Real gives milliseconds, hence the 1000.
    Judge(state, watch.Real() / 1000 / double(state.iterations()), 30, "seconds");
}
// One iteration only, since a second would find the first one's files in the folder.
BENCHMARK(PackEverything)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
