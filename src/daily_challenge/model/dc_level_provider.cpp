/*
 * Finds the daily pictures in the content package by building a resource name from day, difficulty
 * folder and resource type. A level needs two resources, its record and its texture, and the
 * existence check simply tries to load both. The lookups by running number turn the number into a
 * day first and then go the same way.
 */
#include "daily_challenge/model/dc_level_provider.h"

#include "base/format.h"
#include "content/pm_data_loader.h"
#include "log/d.h"

namespace Corvane::DailyChallenge::DCLevelProvider {
namespace {

// No package reaches further, and the search for a wild running number must end soon.
constexpr int MostDays = 100 * 365;

DateTime DayOfNumber(int num) {
    return DateTime(2019, 4, 1).AddDays(num);
}

} // namespace

QString DateHash(DateTime day, int difficulty, ResourceType type) {
    return Format("PMG/2/{0}/{1}/{2}/{3}/{4}", day.Year(), day.Month(), TranslateDifficulty(difficulty), type,
                  day.Day());
}

int TranslateDifficulty(int difficulty) {
    return std::max(difficulty, 1);
}

bool CheckLevelExistence(DateTime day, int difficulty) {
    // Names are stored as hashes, so a name that is found may be another resource's.
    return GetLevel(day, difficulty) != nullptr;
}

std::optional<int> FindDifficultyWithContent(DateTime day, int difficulty) {
    // Easy is not tried as a fallback because it shares its folder with medium. The result is the
    // difficulty that was tried, not the folder number.
    for (const int candidate : {difficulty, static_cast<int>(Difficulty::hard), static_cast<int>(Difficulty::medium)}) {
        if (CheckLevelExistence(day, candidate)) return candidate;
    }
    return std::nullopt;
}

std::shared_ptr<PictureData> GetLevel(DateTime day, int difficulty) {
    const PMDataLoader& content = PMDataLoader::Instance();
    const ResourceKey name = DateHash(day, difficulty, ResourceType::LevelData);
    if (!content.HasResource(name)) return nullptr;
    const auto record = content.ResourceLevelData(name);
    const QImage texture = GetLevelSprite(day, difficulty);
    // A record without a readable texture counts as no level.
    return record && !texture.isNull() ? std::make_shared<PictureData>(record, texture) : nullptr;
}

QImage GetLevelSprite(DateTime day, int difficulty) {
    return PMDataLoader::Instance().ResourceTexture(DateHash(day, difficulty, ResourceType::Texture));
}

DateTime GetDateByNum(int num) {
    // Walks back from the number to the nearest day with content, then wraps by the count of days
    // up to it. If number 10 has nothing and 7 is the nearest that has, 10 % 8 gives 2, which is 3
    // April 2019. A number whose own day has content stays as it is, since num % (num + 1) is num.
    for (int last = std::min(num, MostDays); last >= 0; --last) {
        if (CheckLevelExistence(DayOfNumber(last), 0)) return DayOfNumber(num % (last + 1));
    }
    // Reached when no day down to number 0 has content, and also for a negative number, for which
    // the loop never runs.
    D::LogError(Format("Couldn't find valid date for num {0}", num));
    return DayOfNumber(0);
}

std::shared_ptr<PictureData> GetLevelByNum(int num, int difficulty) {
    return GetLevel(GetDateByNum(num), difficulty);
}

} // namespace Corvane::DailyChallenge::DCLevelProvider
