/*
 * Runs the selected benchmarks inside one headless application and reports them through
 * BudgetReporter.
 */
#include <benchmark/benchmark.h>

#include "playtest/headless.h"
#include "support/budget.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const HeadlessApplication application;
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
