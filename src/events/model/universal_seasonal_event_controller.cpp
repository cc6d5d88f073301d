/*
 * Builds the list of map events from remote JSON the first time it is asked for and returns views
 * of that one list afterwards. The feature switch is checked on every request, so switching it off
 * hides events already built without dropping them.
 */
#include "events/model/universal_seasonal_event_controller.h"

#include "experiments/feature.h"
#include "experiments/pelmora_config_controller.h"

namespace {

constexpr char RemoteKey[] = "seasonals";

} // namespace

std::span<const std::unique_ptr<UniversalSeasonalEventPassport>> UniversalSeasonalEventController::Events() {
    if (!FeatureExtensions::Enabled(Feature::UniversalEvents)) return {};
    if (_events.empty()) Generate();
    return _events;
}

void UniversalSeasonalEventController::Generate() {
    // This is asked every second while there is no event: a faulty value is parsed and reported only once.
    const QString text = PelmoraConfigController::GetJson(RemoteKey);
    if (text == _fruitlessText) return;

    for (const Json& entry : PelmoraConfigController::GetCustomConfigValue<std::vector<Json>>(RemoteKey, {})) {
        auto info = EventInfo::Parse(entry);
        if (!info) continue;
        const auto icon = _builtInIcons.find(info->Id);
        _events.push_back(std::make_unique<UniversalSeasonalEventPassport>(
            std::move(*info), _commonData, icon == _builtInIcons.end() ? QString() : icon->second));
    }
    // A text with even one usable entry is not kept here: the filled list alone stops further
    // attempts, while a changed text is tried again.
    if (_events.empty()) _fruitlessText = text;
}
