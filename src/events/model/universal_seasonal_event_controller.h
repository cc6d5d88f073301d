#pragma once

#include <map>
#include <span>

#include "events/model/universal_seasonal_event_passport.h"

// Builds the map events from the remote value "seasonals". Once it has found any, they stand for the rest of the run.
class UniversalSeasonalEventController {
public:
    // `builtInIcons` are by event id.
    UniversalSeasonalEventController(LiveEventSettings commonData, std::map<int, QString> builtInIcons)
        : _commonData(std::make_shared<LiveEventSettings>(std::move(commonData))),
          _builtInIcons(std::move(builtInIcons)) {}

    // None while the feature is off.
    std::span<const std::unique_ptr<UniversalSeasonalEventPassport>> Events();

private:
    void Generate();

    std::shared_ptr<const LiveEventSettings> _commonData;
    std::map<int, QString> _builtInIcons;
    std::vector<std::unique_ptr<UniversalSeasonalEventPassport>> _events;
    QString _fruitlessText; // the last remote value that held no event
};
