#pragma once

#include <optional>

#include <QMetaEnum>
#include <QString>

#include "base/signal.h"

class TrackingData;

// The player's group in one A/B test.
//
// A player keeps the group they have: a different group from the server is adopted only when the server reports it
// at two starts of the game, so that a passing mistake over there does not change anybody's game.
class AbTestState {
public:
    AbTestState(QMetaEnum groups, TrackingData& store, bool disabled);

    QString TestName() const { return _groups.enumName(); }
    bool Disabled() const { return _disabled; }
    // Whether the group is known without asking the server.
    bool IsCached() const { return _disabled || CurrentGroup(); }

    // Until the test is initialised, the stored group.
    int Group() const;
    QString GroupName() const { return NameOf(Group()); }
    // Holds for the rest of the run and is not stored.
    void SetGroup(int group);

    Signal<> OnUpdate;

    // Settles the group for this run. Later calls do nothing.
    void InitAbGroup();

private:
    int ChooseFirstGroup(const QString& server);
    int ReconcileGroup(int app, const QString& server);

    // A stored group that this build does not know counts as none.
    std::optional<int> CurrentGroup() const;
    void SetCurrentGroup(int group);
    std::optional<int> Parse(const QString& name) const;
    QString NameOf(int group) const { return _groups.valueToKey(group); }

    QMetaEnum _groups;
    TrackingData& _store;
    bool _disabled;
    std::optional<int> _group;
};
