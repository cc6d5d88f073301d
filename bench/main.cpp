#include <benchmark/benchmark.h>

#include "playtest/headless.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const HeadlessApplication application;
    benchmark::RunSpecifiedBenchmarks();
}
