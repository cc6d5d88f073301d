/*
 * Runs an event whose dates, awards and levels come from one parsed EventInfo, and maps its ids
 * and codes to medal pictures, names and levels. State() is the clock-driven part: it activates
 * the event within its dates and expires it after them. Level queries pass through LevelAt(),
 * which turns a coordinate into a path entry, and the entry's rule then gives both the source and
 * the difficulty of the picture.
 */
#include "events/model/universal_seasonal_event_passport.h"

#include "base/format.h"
#include "daily_challenge/model/dc_level_provider.h"
#include "events/model/seasonal_event_manager.h"
#include "log/d.h"
#include "picture/picture_data.h"
#include "state/game_data.h"

namespace {

constexpr std::array MedalsSet{"b", "s", "g"};
constexpr std::array<const char*, UniversalSeasonalEventPassport::MedalsCount> MedalNames{
    "globe", "clock",      "palette", "glasses",  "headphones", "flowers", "letter", "clips", "compass",
    "apple", "typewriter", "player",  "handlens", "books",      "lamp",    "cup",    "phone", "calculator"};

} // namespace

UniversalSeasonalEventPassport::UniversalSeasonalEventPassport(EventInfo info,
                                                               const std::shared_ptr<const LiveEventSettings>& common,
                                                               QString builtInIcon)
    : LiveSeasonalEventPassport(common->EventId + ':' + QString::number(info.Id),
                                common->EventId + "_index_" + QString::number(info.Id), common),
      _info(std::move(info)),
      _builtInIcon(std::move(builtInIcon)) {}

std::optional<int> UniversalSeasonalEventPassport::MedalRank(const QString& code) {
    const auto found = std::find(MedalsSet.begin(), MedalsSet.end(), code);
    if (found == MedalsSet.end()) return std::nullopt;
    return static_cast<int>(found - MedalsSet.begin());
}

QString UniversalSeasonalEventPassport::GetMedalForId(int id, const QString& code) {
    // The code comes from outside, so only our own spelling of it gets into the path.
    const auto rank = MedalRank(code);
    if (!rank) return {};
    // Ids wrap round: 18 gives set 18, 19 gives set 1 again and 20 with code "s" gives
    // events/medals/set_2_s. Ids below 1 use set 1.
    return Format("events/medals/set_{0}_{1}", id >= 1 ? (id - 1) % MedalsCount + 1 : 1, QString(MedalsSet[*rank]));
}

QString UniversalSeasonalEventPassport::GetLocKeyForMedal(int id) {
    return MedalNames[id >= 1 && id <= MedalsCount ? id - 1 : 0];
}

LiveSeasonalEventPassport::EventState UniversalSeasonalEventPassport::State() {
    if (Expired()) return EventState::Expired;
    const DateTime now = SeasonalEventManager::SeasonalTime();
    // Outside its dates an event that was never activated stays None and not Expired, so only a
    // player who met it in time goes on to the expiry steps below.
    if (!Activated()) return StartDate() > now || ExpirationDate() < now ? EventState::None : Activate();
    if (now < ExpirationDate()) return EventState::Active;
    if (ContentIsCompleted()) DisableEventIsOverPopup();
    return Expire();
}

bool UniversalSeasonalEventPassport::TutorialShown() const {
    return GameData::Instance().UniversalSeasonTutorShown();
}

void UniversalSeasonalEventPassport::SetTutorialShown(bool value) {
    GameData::Instance().SetUniversalSeasonTutorShown(value);
}

int UniversalSeasonalEventPassport::GetLevelsCountInContainer(int num) const {
    if (num < 0 || num >= GetLevelContainersCount()) return -1;
    // With three awards, container 0 has the whole path, 1 and 2 are valid but have no levels of
    // their own, and 3 answers -1.
    return num == 0 ? static_cast<int>(_info.Levels.size()) : 0;
}

QString UniversalSeasonalEventPassport::GetFinalImage(int index) const {
    // An index outside the awards falls back to gold; an award whose type is an unknown code gives
    // an empty path.
    return GetMedalForId(_info.Id, index >= 0 && index < GetLevelContainersCount() ? Awards()[index].Type : "g");
}

std::shared_ptr<PictureData> UniversalSeasonalEventPassport::GetLevelData(QPoint coord) const {
    const EventInfo::Level level = LevelAt(coord);
    const Difficulty difficulty = GetLevelDifficulty(coord);
    if (difficulty == Difficulty::unknown || level.Number < 0) return nullptr;
    // The first letter of the rule picks the source and the last the difficulty: "de" is an easy
    // daily challenge level, "e" an easy level from the ordinary pictures.
    auto picture = level.Rule.startsWith('d') ? Corvane::DailyChallenge::DCLevelProvider::GetLevelByNum(
                                                    level.Number, static_cast<int>(difficulty))
                                              : GameData::Instance().GetPictureByNum(level.Number, difficulty);
    return picture && !picture->IsEmpty() ? picture : nullptr;
}

Difficulty UniversalSeasonalEventPassport::GetLevelDifficulty(QPoint coord) const {
    const QString letter = LevelAt(coord).Rule.right(1);
    if (letter == "e") return Difficulty::easy;
    if (letter == "m") return Difficulty::medium;
    if (letter == "h") return Difficulty::hard;
    if (!letter.isEmpty()) D::LogError(D::Tag::Gameplay, Format("Couldn't find such difficulty: {0}", letter));
    return Difficulty::unknown;
}

EventReward UniversalSeasonalEventPassport::GetReward(int container) const {
    // at() throws for a container that has no award; a negative interval counts as no unlimited
    // hints.
    return {.UnlimitedHintsMin = std::max(0, Awards().at(container).UnlimitedHintsInterval)};
}

EventInfo::Level UniversalSeasonalEventPassport::LevelAt(QPoint coord) const {
    if (coord.x() != 0 || coord.y() < 0 || coord.y() >= std::ssize(_info.Levels)) return {};
    return _info.Levels[coord.y()];
}
