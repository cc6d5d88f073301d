/*
 * Carries each judged figure from its benchmark to one closing table. Judge leaves the figure and
 * the budget among the counters and the unit in the label; ReportRuns finds them there and gathers
 * a row for each run, and Finalize prints the rows together.
 */
#include "support/budget.h"

#include <fmt/core.h>

void Judge(benchmark::State& state, double figure, double budget, const std::string& unit) {
    state.counters["figure"] = figure;
    state.counters["budget"] = budget;
    state.SetLabel(unit);
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        if (run.error_occurred) _rows += fmt::format("| {:<44} | FAILED: {} |\n", name, run.error_message);
        // A run that failed before Judge, or is not judged, has no budget to compare.
        if (!run.counters.contains("budget")) continue;
        const double figure = run.counters.at("figure");
        const double budget = run.counters.at("budget");
        _rows += fmt::format("| {:<44} | {:>8.3g} | {:>6} | {:<4} | {} |\n", name, figure, budget,
                             figure <= budget ? "yes" : "NO", run.report_label);
    }
}

void BudgetReporter::Finalize() {
    if (_rows.empty()) return;
    GetOutputStream() << fmt::format("\n| {:<44} | Measured | Budget | Kept | Unit |\n|---|--:|--:|---|---|\n{}",
                                     "Benchmark", _rows);
}
