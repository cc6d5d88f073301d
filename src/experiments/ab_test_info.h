#pragma once

#include <map>

#include <QStringList>

#include "base/singleton.h"
#include "experiments/ab_test_state.h"
#include "store/tracking_data.h"

// The register of A/B tests: which ones the game asks the server about, which features each one steers, and the
// player's group in each.
class AbTestInfo : public Singleton<AbTestInfo> {
public:
    // A test named in `disabledTests` is off: every player is outside it.
    explicit AbTestInfo(QStringList disabledTests = {}) : _disabledTests(std::move(disabledTests)) {}

    static QStringList ActiveAbTests();
    // True while a test that steers a configurable feature has no stored group.
    static bool NeedToWaitForAbTests();
    // Settles the group of every test that steers a configurable feature.
    static void InitAllAbGroups();

    static AbTestState& Test(QMetaEnum groups);

private:
    QStringList _disabledTests;
    TrackingData _store;
    std::map<QString, AbTestState> _tests;
};
