/*
 * Decides whether a rate screen may ask, from its remote settings and a stored record of earlier
 * showings. The record is loaded on construction and saved whole after each change. A showing
 * notes the count of finished levels, from which the interval to the next one is measured.
 */
#include "economy/rate/rate_show_params.h"

#include "log/d.h"
#include "marketing/marketing.h"
#include "store/prefs.h"

namespace {

// Both rate screens share this record. Players' stores hold this spelling.
constexpr auto ShowParamsKey = "ANROID_RATE_DIALOG_RATE_PARAMS";

} // namespace

RateShowParams::RateShowParams(const QString& configName) : Config(configName) {
    Load();
}

bool RateShowParams::CanShow() const {
    if (Config.GetParam(0, {"enabled"}) == 0) return false;
    // The first showing needs only the enabled setting; rating, limit and interval count from the
    // second on.
    if (!_wasShown) return true;
    if (_isRated || _shownCount >= Config.GetParam(99, {"limit"})) return false;
    // With an interval of 10 and the last showing at 12 levels, 21 levels give 9 and fail, while
    // 22 give 10 and pass.
    return Marketing::Instance().LevelsFinished() - _lastCompletedAmount >= Config.GetParam(10, {"interval"});
}

void RateShowParams::RecordShowing() {
    _wasShown = true;
    ++_shownCount;
    _lastCompletedAmount = Marketing::Instance().LevelsFinished();
    Save();
}

void RateShowParams::SetRated() {
    _isRated = true;
    Save();
}

void RateShowParams::Load() {
    if (!Prefs::Instance().HasKey(ShowParamsKey)) return;
    const auto record = Prefs::Instance().GetJson(ShowParamsKey);
    if (!record || !record->is_object()) {
        D::LogError(D::Tag::Config, "Couldn't parse android rate dialog show parameters.");
        return;
    }
    _wasShown = JsonMember<bool>(*record, "WasShown");
    _lastCompletedAmount = JsonMember<int>(*record, "LastCompletedAmount");
    _isRated = JsonMember<bool>(*record, "IsRated");
    _shownCount = JsonMember<int>(*record, "ShownCount");
}

void RateShowParams::Save() const {
    // CanShow is stored as it stands now, but Load doesn't read it back.
    Prefs::Instance().SetJson(ShowParamsKey, {{"CanShow", CanShow()},
                                              {"WasShown", _wasShown},
                                              {"LastCompletedAmount", _lastCompletedAmount},
                                              {"IsRated", _isRated},
                                              {"ShownCount", _shownCount}});
}
