#include "daily_challenge/model/dc_session.h"

#include "daily_challenge/model/pelmora_level_info.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "store/prefs.h"

namespace Corvane::DailyChallenge {

namespace {

struct StoreDataJson {
    StoreData store;
};

void from_json(const Json& json, StoreDataJson& stored) {
    stored.store = StoreData::FromJson(json, {&PelmoraLevelInfo::FromJson, &PelmoraLevelProgress::FromJson});
}

} // namespace

StoreData& DCSession::DailyProgress() {
    if (_dailyProgress) return *_dailyProgress;
    if (auto stored = Prefs::Instance().GetJson<StoreDataJson>(ProgressKey)) {
        return _dailyProgress.emplace(std::move(stored->store));
    }
    _dailyProgress.emplace();
    SaveProgress();
    return *_dailyProgress;
}

void DCSession::SaveProgress() {
    Prefs& prefs = Prefs::Instance();
    // Years of days make a long text, of which a save changes a member or two: the settings store is given the edits.
    StoreData& store = DailyProgress();
    const std::optional<TextEdits> edits = store.Write();
    if (!edits || !prefs.EditString(ProgressKey, *edits)) prefs.SetString(ProgressKey, store.ToText());
    prefs.SaveSoon();
}

const DailyConfig& DCSession::Config() {
    if (!_config) _config = DailyConfig::Load("dailyConfig_MC");
    return *_config;
}

} // namespace Corvane::DailyChallenge
