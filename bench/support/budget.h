#pragma once

#include <benchmark/benchmark.h>

// Declares the figure by which a benchmark is judged, and the most that it may be.
void Judge(benchmark::State& state, double figure, double budget, const std::string& unit);

// Prints the usual lines, and after them a Markdown table of the judged figures.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    BudgetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::string _rows;
};
