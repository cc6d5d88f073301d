#pragma once

#include "engine/io/files.h"
#include "events/model/seasonal_event_manager.h"

// The art that goes with an award.
namespace AwardArt {

// The drawing to lay over a card's picture; empty for a medal.
inline QString Frame(int level) {
    static constexpr std::array<const char*, SeasonalEventManager::AwardSeasonal::LevelsCount> Frames{
        "events/frames/bronze", "events/frames/silver", "events/frames/gold"};
    return level < 0 ? QString() : Frames[std::min<size_t>(level, Frames.size() - 1)];
}

// The bytes of a GIF file; none for an empty path.
inline QByteArray Animation(const QString& path) {
    return path.isEmpty() ? QByteArray() : Files::Read(path).value_or(QByteArray());
}

} // namespace AwardArt
