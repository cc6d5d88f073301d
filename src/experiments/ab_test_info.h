#pragma once

#include <map>
#include <vector>

#include <QStringList>

#include "base/singleton.h"
#include "experiments/ab_test_state.h"
#include "store/tracking_data.h"

// The register of A/B tests: which ones the game asks the server about, which features each one steers, and the
// player's group in each.
class AbTestInfo : public Singleton<AbTestInfo> {
public:
    // A test named in `disabledTests` is off: every player is outside it.
    // The `aaTests` steer nothing, and are settled and waited for all the same.
    explicit AbTestInfo(QStringList disabledTests = {}, std::vector<QMetaEnum> aaTests = {})
        : _disabledTests(std::move(disabledTests)), _aaTests(std::move(aaTests)) {}

    static QStringList ActiveAbTests();
    // True while a test that steers a configurable feature has no stored group.
    static bool NeedToWaitForAbTests();
    // Settles the group of every test that steers a configurable feature.
    static void InitAllAbGroups();

    static AbTestState& Test(QMetaEnum groups);

private:
    static std::vector<QMetaEnum> TestsThatMatter();

    QStringList _disabledTests;
    std::vector<QMetaEnum> _aaTests;
    TrackingData _store;
    std::map<QString, AbTestState> _tests;
};
