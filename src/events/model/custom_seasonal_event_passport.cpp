/*
 * Serves the levels of a card event out of the content package. A coordinate holds the card in x
 * and the level in y; GetHash turns it into a resource name, which HasLevel and GetLevelData look
 * up. Counts and difficulties are read through the virtual Cards(), so an override changes them
 * together.
 */
#include "events/model/custom_seasonal_event_passport.h"

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "events/model/seasonal_event_manager.h"
#include "picture/picture_data.h"

namespace {

constexpr int LevelRecord = 1;
constexpr int ColorPicture = 2;

} // namespace

CustomSeasonalEventPassport::CustomSeasonalEventPassport(const Description& description)
    : LiveSeasonalEventPassport(description.Settings.EventId, description.Settings.EventId,
                                std::make_shared<LiveEventSettings>(description.Settings)),
      _cards(description.Cards),
      _corridorInDays(description.CorridorInDays) {}

QString CustomSeasonalEventPassport::GetHash(QPoint coord, int type) const {
    // Coordinates count from 0 and names from 1: card 1, level 2, type 1 of event "x" with no
    // suffix is "PMG/4/x/2/1/3".
    return Format("PMG/4/{0}{1}/{2}/{3}/{4}", EventId(), AltSuffix(), coord.x() + 1, type, coord.y() + 1);
}

int CustomSeasonalEventPassport::GetLevelsCountInContainer(int num) const {
    if (num < 0 || num >= GetLevelContainersCount()) return -1;
    return static_cast<int>(Cards()[num].Difficulties.size());
}

bool CustomSeasonalEventPassport::HasLevel(QPoint coord) const {
    return PMDataLoader::Instance().HasResource(GetHash(coord, LevelRecord));
}

std::shared_ptr<PictureData> CustomSeasonalEventPassport::GetLevelData(QPoint coord) const {
    const PMDataLoader& content = PMDataLoader::Instance();
    auto picture = std::make_shared<PictureData>(content.ResourceLevelData(GetHash(coord, LevelRecord)),
                                                 content.ResourceTexture(GetHash(coord, ColorPicture)));
    return picture->IsEmpty() ? nullptr : picture;
}

Difficulty CustomSeasonalEventPassport::GetLevelDifficulty(QPoint coord) const {
    // A card out of range throws here, whereas GetLevelsCountInContainer answers -1.
    return Cards().at(coord.x()).GetDifficulty(coord.y());
}

DateTime CustomSeasonalEventPassport::CorridorEndFromNow() const {
    // Counts from the moment of the call, so a caller that needs a fixed end must keep the result.
    return SeasonalEventManager::SeasonalTime().AddDays(_corridorInDays);
}
