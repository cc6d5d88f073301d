/*
 * Picks one of two policies for offering rounds, by feature switch and A/B groups, and supplies
 * what the shared base leaves open: the mode and the condition for a new round. The base calls
 * CanStartEvent from CanStartHhEvent, after its own checks of type and running round. A policy,
 * once created, stays for the run, while a missing one is looked for again at each request.
 */
#include "economy/happy_hours/happy_hours.h"

#include "economy/happy_hours/base_hh_controller.h"
#include "experiments/ab_groups.h"
#include "experiments/ab_test.h"
#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"
#include "marketing/marketing.h"
#include "native/app_events.h"
#include "state/game_data.h"

namespace {

using SessionGroup = AB::ab_hh_session_old;
using ReturnGroup = AB::ab_hh_return_old;

int Remote(const char* key, int defaultValue) {
    return PelmoraConfigController::GetConfigValue(key, defaultValue);
}

// Offers rounds to a player who has been around for a while and is playing about as much today as usual.
class HhSessionController final : public BaseHhController {
public:
    HhSessionController() : BaseHhController(HhType::Session, "hh_event_duration", 15) {}

    // ChooseController creates this class only for the bonus and unlimited groups, so whatever is
    // not unlimited is bonus.
    HhMode HappyHoursMode() const override {
        return ABTest<SessionGroup>::Group() == SessionGroup::ab_hh_session_old_unlim ? HhMode::Unlimited
                                                                                      : HhMode::Bonus;
    }

private:
    bool CanStartEvent(DateTime now) override {
        const LevelStatsManager& stats = GameData::Instance().StatsManager;
        // All three must hold. With an average of 10 levels a day, 5 passed levels are enough. A
        // player with no stored round passes the first test, as the days count from
        // DateTime::Min().
        return DaysSinceLastRound(now) >= Remote("hh_days_since_last_round", 5) &&
               AppEvents::CorvUtils().GetDaysFromInstall() >= Remote("hh_days_since_install", 7) &&
               stats.CountPassedLevels() >= stats.GetAverageForLastDays(Remote("hh_last_days_count", 4)) / 2;
    }
};

// Offers a round to a player who comes back after days away. The offer stands until it is taken or the game is closed.
class HhReturnController final : public BaseHhController {
public:
    HhReturnController() : BaseHhController(HhType::Return, "hh_event_return_duration", 30) {}

    HhMode HappyHoursMode() const override {
        return ABTest<ReturnGroup>::Group() == ReturnGroup::ab_hh_return_old_unlim ? HhMode::Unlimited : HhMode::Bonus;
    }

private:
    bool CanStartEvent(DateTime now) override {
        const int days = Remote("hh_days_since_return", 7);
        // The answer sticks: a player back after 8 days, with the last round 20 days ago, gets
        // true, and it stays true when the new session brings the days away down.
        _canStart |= Marketing::Instance().DaysFromLastSession() >= days && DaysSinceLastRound(now) >= days;
        return _canStart;
    }

    void StartHhEvent() override {
        BaseHhController::StartHhEvent();
        // Without this the remembered offer would outlive the round and could be made again as
        // soon as it ends.
        _canStart = false;
    }

    bool _canStart = false;
};

// The session groups are looked at first, so a player who is in both tests gets the session
// policy.
std::unique_ptr<IHhController> ChooseController() {
    if (!FeatureExtensions::Enabled(Feature::HappyHours)) return nullptr;
    const SessionGroup session = ABTest<SessionGroup>::Group();
    if (session == SessionGroup::ab_hh_session_old_bonus || session == SessionGroup::ab_hh_session_old_unlim) {
        return std::make_unique<HhSessionController>();
    }
    const ReturnGroup back = ABTest<ReturnGroup>::Group();
    if (back == ReturnGroup::ab_hh_return_old_bonus || back == ReturnGroup::ab_hh_return_old_unlim) {
        return std::make_unique<HhReturnController>();
    }
    return nullptr;
}

} // namespace

IHhController& HappyHours::Controller() {
    HappyHours& self = Instance();
    // The groups may name a controller later, so callers should ask again rather than keep the
    // reference, which may be to the dummy.
    if (!self._controller) self._controller = ChooseController();
    return self._controller ? *self._controller : self._dummy;
}
