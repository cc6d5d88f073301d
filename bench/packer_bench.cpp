#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "packer_paths.h"

namespace {

// Tracing, checking and packing from nothing. The budget is 30 s.
void PackEverything(benchmark::State& state) {
    const QTemporaryDir folder;
    for (auto _ : state) {
        const int exitCode =
            QProcess::execute(PELMORA_PACKER, {"--content", PELMORA_CONTENT_DIR, "--font", PELMORA_EMOJI_FONT,
                                               "--annotations", PELMORA_CLDR_ANNOTATIONS, "--traced",
                                               folder.filePath("traced.txt"), "--packages", folder.path()});
        if (exitCode != 0) state.SkipWithError("the packer failed");
    }
}
BENCHMARK(PackEverything)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
