// The real main package: opening it, reading a level with its picture, and what a download and a start-up pay for it.

#include <benchmark/benchmark.h>

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "engine/io/paths.h"
#include "localization/localization_manager.h"
#include "support/budget.h"
#include "support/timing.h"

namespace {

QString PackagePath() {
    return Paths::Share(PMDataLoader::PackName);
}

void OpenPackage(benchmark::State& state) {
    const Stopwatch watch;
    for (auto _ : state) {
        // A new parser each time, so that no iteration profits from a package that is already
        // open.
        if (!CVRPackageParser().Initialize(PackagePath())) state.SkipWithError("The package does not open");
    }
    Judge(state, watch.Processor() / double(state.iterations()), 5, "CPU ms");
}
BENCHMARK(OpenPackage)->Unit(benchmark::kMillisecond);

void ReadLevel(benchmark::State& state) {
    CVRPackageParser package;
    package.Initialize(PackagePath());
    const std::uint32_t count = package.CategoryCount("PMG/1/5/1");
    // Besides reporting an empty package, this keeps the remainder below from dividing by zero.
    if (count == 0) return state.SkipWithError("The package has no levels");
    std::uint32_t read = 0;
    const Stopwatch watch;
    for (auto _ : state) {
        // Resources are numbered from 1, and the count wraps round: with 3 levels, the numbers run
        // 1, 2, 3, 1. A level and its picture share a number.
        const std::uint32_t number = read++ % count + 1;
        benchmark::DoNotOptimize(DecodeLevelRecord(package.ResourceBytes(Format("PMG/1/5/1/{0}", number)).value()));
        benchmark::DoNotOptimize(DecodeTextureRecord(package.ResourceBytes(Format("PMG/1/5/2/{0}", number)).value()));
    }
    Judge(state, watch.Processor() / double(state.iterations()), 0.1, "CPU ms, with its picture");
}
BENCHMARK(ReadLevel)->Unit(benchmark::kMillisecond);

void CheckDownloadedPackage(benchmark::State& state) {
    for (auto _ : state) {
        // No budget is judged here; the benchmark only reports its time.
        if (!PMDataLoader::CheckPackValid(PackagePath())) state.SkipWithError("The package is damaged");
    }
}
BENCHMARK(CheckDownloadedPackage)->Unit(benchmark::kMillisecond);

void LoadTranslations(benchmark::State& state) {
    CVRPackageParser package;
    if (!package.Initialize(PackagePath())) return state.SkipWithError("The package does not open");
    // The provider reads its tables through this callback, which refers to the package, so the
    // package must outlive it.
    CsvLocalisationProvider provider(LocalizationManager::LocalizationResource, [&](const QString& table) {
        return QString::fromUtf8(package.ResourceBytes(table).value());
    });
    for (auto _ : state) {
        // The language is loaded first and the content table is then added to it. Both are timed,
        // while opening the package is not.
        provider.LoadLocalization("ja_JP");
        provider.Extend(LocalizationManager::LocalizationContent);
    }
}
BENCHMARK(LoadTranslations)->Unit(benchmark::kMillisecond);

} // namespace
