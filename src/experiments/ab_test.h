/*
 * Gives typed access to a test's shared state: the enumeration's name finds the entry in
 * AbTestInfo, and casts turn its plain int into T and back.
 */
#pragma once

#include <QMetaEnum>

#include "experiments/ab_groups.h"
#include "experiments/ab_test_info.h"

// The test that the enumeration T describes: `ABTest<AB::ab_hearts_mode>::Group()`.
template <typename T>
struct ABTest {
    static AbTestState& State() { return AbTestInfo::Test(QMetaEnum::fromType<T>()); }

    static QString TestName() { return State().TestName(); }
    static T Group() { return static_cast<T>(State().Group()); }
    static void SetGroup(T group) { State().SetGroup(static_cast<int>(group)); }
    static QString GroupName() { return State().GroupName(); }
};
