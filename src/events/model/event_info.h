#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"

// One map event as the remote value "seasonals" describes it:
//
//     {"settings": "id:7;start:01062027;end:14062027",    both days are included
//      "levels_rules": "de:10:1;dh:100:-1",               name:first number:step
//      "levels_pattern": "de,de,dh;25",                   the names in turn; how many levels
//      "awards": "b:10;s,uh_30:20;g,uh_60:25"}            medal[,minutes of unlimited hints]:levels to pass
//
// A rule's last letter is its difficulty (e, m, h). One that begins with "d" takes daily pictures.
struct EventInfo {
    static constexpr int MaxLevels = 500;

    struct Level {
        QString Rule; // empty where the pattern names no rule
        int Number = -1;
        bool operator==(const Level&) const = default;
    };
    struct Award {
        int Level = 0;
        QString Type;
        int UnlimitedHintsInterval = -1;
        bool operator==(const Award&) const = default;
    };

    // Every fault is logged. A faulty section is dropped and the rest is used; an entry that lacks a member, or whose
    // level count or end is out of range, gives nothing.
    static std::optional<EventInfo> Parse(const Json& entry);

    int Id = 0;
    // Both stay at the minimum when either cannot be read.
    DateTime StartDate;
    DateTime EndDate;
    std::vector<Level> Levels;
    std::vector<Award> Awards;
};
