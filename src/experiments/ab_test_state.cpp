/*
 * Settles a player's group in one test by weighing the stored group against the server's.
 * InitAbGroup goes to ChooseFirstGroup when no known group is stored and to ReconcileGroup
 * otherwise, and passes the result to SetGroup for the run. Groups are stored by name, and Parse
 * decides which names this build knows.
 */
#include "experiments/ab_test_state.h"

#include "base/format.h"
#include "log/d.h"
#include "native/app_events.h"
#include "store/tracking_data.h"

namespace {

constexpr int OutGroup = 0;

void Log(const QString& text) {
    D::Log(D::Tag::Config, text);
}

} // namespace

AbTestState::AbTestState(QMetaEnum groups, TrackingData& store, bool disabled)
    : _groups(groups), _store(store), _disabled(disabled) {}

int AbTestState::Group() const {
    if (_disabled) return OutGroup;
    return _group ? *_group : CurrentGroup().value_or(OutGroup);
}

void AbTestState::SetGroup(int group) {
    // The group is set before the signal, so that listeners who ask for it get the new one.
    _group = group;
    OnUpdate.Emit();
    Log(Format("SubsGroup: {0}", NameOf(group)));
}

void AbTestState::InitAbGroup() {
    if (_disabled || _group) return;
    const QString server = AppEvents::CorvUtils().GetAbGroup(TestName());
    const std::optional<int> app = CurrentGroup();
    SetGroup(app ? ReconcileGroup(*app, server) : ChooseFirstGroup(server));
}

int AbTestState::ChooseFirstGroup(const QString& server) {
    const std::optional<int> group = Parse(server);
    // The outside group is stored too when the server offers nothing usable. The next start then
    // finds a stored group and goes to ReconcileGroup, where a new offer has to be seen twice.
    SetCurrentGroup(group.value_or(OutGroup));
    if (group) {
        Log(Format("AppGroup: Empty ServerGroup: {0} -> Use ServerGroup {0}", server));
        return *group;
    }
    const QString out = NameOf(OutGroup);
    Log(server.isEmpty() ? Format("AppGroup: Empty ServerGroup: Empty -> Apply {0} [curr: {1}]", TestName(), out)
                         : Format("AppGroup: Empty ServerGroup: ERROR {0} -> Apply {1}", server, out));
    AppEvents::CorvUtils().ApplyAbGroup(TestName(), out);
    return OutGroup;
}

int AbTestState::ReconcileGroup(int app, const QString& server) {
    const QString head = "AppGroup: " + NameOf(app) + " ServerGroup: ";
    const std::optional<int> offered = Parse(server);
    // An empty optional never equals an int, so an unknown or empty answer falls through to the
    // branches below.
    if (offered == app) {
        Log(head + server + " -> Nothing to do");
    } else if (server.isEmpty()) {
        Log(head + "Empty -> Apply AppGroup " + NameOf(app));
    } else if (!offered) {
        // The server is ahead of this build: sit the run out, and keep the stored group for the next one.
        Log(head + "ERROR " + server + " -> Appy AppGroup: no such group");
        // Only the result for this run changes: the stored group is not overwritten.
        return OutGroup;
    } else {
        const QString possibleKey = TestName() + "_possible_group";
        const QString possible = _store.GetText(possibleKey);
        // With ab_hearts_mode1_on stored and ab_hearts_mode2_on offered, the first start only
        // notes the offer and stays in mode 1; a later start with the same offer adopts mode 2. A
        // different offer in between replaces the note, so counting begins again.
        const bool seenBefore = server == possible;
        Log(head + server + "  PossibleGroup: " + possible + (seenBefore ? "-> Use ServerGroup" : "-> Apply AppGroup"));
        if (seenBefore) {
            app = *offered;
            SetCurrentGroup(app);
        } else {
            _store.SetText(possibleKey, server);
        }
    }
    _store.SetText(TestName() + "_server_inited", "True");
    return app;
}

std::optional<int> AbTestState::CurrentGroup() const {
    return Parse(_store.GetText(TestName() + "_group"));
}

void AbTestState::SetCurrentGroup(int group) {
    _store.SetText(TestName() + "_group", NameOf(group));
}

std::optional<int> AbTestState::Parse(const QString& name) const {
    for (int index = 0; index < _groups.keyCount(); ++index) {
        if (name == QLatin1String(_groups.key(index))) return _groups.value(index);
    }
    return std::nullopt;
}
