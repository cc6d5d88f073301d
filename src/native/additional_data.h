#pragma once

#include "log/d.h"

// Settings for the logger D that a maker may install while hunting a fault. As shipped they let nothing through.
struct AdditionalData {
    D::DoLogFunction DoLog = [](D::LogType, D::Tag) { return false; };
    // A set of D::Tag flags.
    int CurrentTags = 0;

    bool TagEnabled(D::Tag tag) const { return (CurrentTags & static_cast<int>(tag)) == static_cast<int>(tag); }
};
