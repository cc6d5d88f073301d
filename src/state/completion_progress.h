#pragma once

#include <vector>

#include "base/date_time.h"
#include "picture/difficulty.h"

struct LevelCompleteRecord {
    DateTime CompleteTime;
    ::Difficulty Difficulty;
};

// The levels completed in the last seven days. The daily challenge chooses its difficulties by them.
class CompletionProgress {
public:
    // Loads the history and drops what has grown too old.
    CompletionProgress();

    void AddRecord(const LevelCompleteRecord& record);
    // The completions within the period before now, indexed by difficulty, up to the highest difficulty that has any.
    std::vector<int> GetDifficultyStats(TimeSpan period) const;

private:
    void RemoveObsolete();
    void Save() const;

    std::vector<LevelCompleteRecord> _records;
};
