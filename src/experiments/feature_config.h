#pragma once

#include <map>

#include "base/json.h"
#include "base/singleton.h"
#include "experiments/feature.h"

// The state of every feature in this build, as assets/config/features.json lists them.
class FeatureConfig : public Singleton<FeatureConfig> {
public:
    FeatureConfig();

    // Replaces the states with a list of {"feature": name or number, "availability": state}. The first entry of a
    // feature wins.
    void Load(const Json& featureInfos);
    // A feature without an entry is logged, and off.
    FeatureState GetState(Feature feature) const;
    void SetState(Feature feature, FeatureState state) { _featuresDict[feature] = state; }

private:
    std::map<Feature, FeatureState> _featuresDict;
};
