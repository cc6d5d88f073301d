#pragma once

#include <algorithm>

#include "experiments/ab_test.h"

namespace Features {
Q_NAMESPACE

// The optional parts of the game. The numbers may be written in the configuration, so gaps stay.
enum class Feature {
    InApps = 0,
    OneLevelLine = 1,
    HappyHours = 2,
    Cursor = 4,
    MyCollection = 6,
    SeasonalEvent = 8,
    TutorialLong = 9,
    Zoom = 11,
    LevelSize20 = 12,
    Multicolor = 13,
    DailyChallenge = 17,
    MulticolorPractice = 18,
    UniversalEvents = 19,
    FreeHints = 20,
    AbSequence = 21,
    LiveopsDifficulty = 22,
    HeartsMode = 23,
};
Q_ENUM_NS(Feature)

enum class FeatureState { AlwaysDisabled, AlwaysEnabled, Configurable };
Q_ENUM_NS(FeatureState)

} // namespace Features

using Features::Feature;
using Features::FeatureState;

// Whether a feature is on: always, never, or as the player's A/B groups decide.
namespace FeatureExtensions {

bool Enabled(Feature feature);
FeatureState State(Feature feature);
bool Configurable(Feature feature);

template <typename T>
bool MatchesAbGroup(T group) {
    return ABTest<T>::Group() == group;
}

template <typename T>
bool MatchesOneOfAbGroups(std::initializer_list<T> groups) {
    return std::ranges::any_of(groups, MatchesAbGroup<T>);
}

} // namespace FeatureExtensions
