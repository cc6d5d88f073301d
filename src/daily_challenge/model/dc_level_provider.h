#pragma once

#include <memory>
#include <optional>

#include "base/date_time.h"
#include "picture/picture_data.h"

// The daily pictures in the content package: one for each day in each difficulty folder. A difficulty is the number of
// a Difficulty.
namespace Corvane::DailyChallenge::DCLevelProvider {

enum class ResourceType { LevelData = 1, Texture = 2 };

QString DateHash(DateTime day, int difficulty, ResourceType type);
// Easy and medium share folder 1.
int TranslateDifficulty(int difficulty);

// Both the record and the texture can be read.
bool CheckLevelExistence(DateTime day, int difficulty);
// `difficulty` itself when the day has content there, else the nearest that has, else nothing.
std::optional<int> FindDifficultyWithContent(DateTime day, int difficulty);
// Both are null when the content is missing.
std::shared_ptr<PictureData> GetLevel(DateTime day, int difficulty);
QImage GetLevelSprite(DateTime day, int difficulty);

// The seasonal events borrow daily pictures by running number. Number 0 is 1 April 2019, and numbers beyond the last
// day with content wrap around.
DateTime GetDateByNum(int num);
std::shared_ptr<PictureData> GetLevelByNum(int num, int difficulty);

} // namespace Corvane::DailyChallenge::DCLevelProvider
