#pragma once

#include <optional>
#include <vector>

#include <QFile>

// The two files that record the passed levels of one difficulty. Both are rows of five-byte records, a level
// (int32, little-endian) and a flag. The passed list has a record for each passed level, in the order of passing; the
// level flags have record i for level i. A query reads one record, so thousands of pictures cost nothing to list.
//
// A query has no answer when its file cannot be opened.
class PassedLevelFiles {
public:
    explicit PassedLevelFiles(const QString& difficultyName);

    bool Exist() const { return _passedList.exists() && _levelFlags.exists(); }

    std::optional<bool> IsLevelPassed(int level);
    std::optional<int> CountPassedLevels();
    std::optional<int> PassedLevelIndexToLevel(int index);

    // The levels of the passed list that can be read, in their order.
    std::vector<int> ReadPassedList();
    // Makes the two files agree on the levels below `levelCount`, so that each holds every level that either holds. A
    // file that has to be written again for that is first set aside.
    void Mend(int levelCount);

    // Each is false, with the cause logged, when a file cannot be written.
    bool Write(const std::vector<int>& passedLevels);
    bool WriteMissing(const std::vector<int>& passedLevels);
    bool Append(int level);

    void Close();

private:
    QFile _passedList;
    QFile _levelFlags;
};
