/*
 * Stores a day's level as JSON and fetches its picture and icon. The object holds only the date,
 * difficulty and benchmark: pictures come from DCLevelProvider, and progress is looked up by date
 * in the session's store at each call.
 */
#include "daily_challenge/model/pelmora_level_info.h"

#include "base/format.h"
#include "daily_challenge/model/dc_level_provider.h"
#include "daily_challenge/model/dc_session.h"
#include "daily_challenge/model/pelmora_level_progress.h"
#include "daily_challenge/model/stored_text.h"

namespace Corvane::DailyChallenge {

std::shared_ptr<PelmoraLevelInfo> PelmoraLevelInfo::FromJson(const Json& json) {
    std::optional<DCBenchmark> benchmark;
    // A missing or null benchmark leaves the optional empty, which matches the null that ToJson
    // writes for a level without one.
    if (const auto used = json.find("UsedBenchmark"); used != json.end() && used->is_object())
        benchmark = used->get<DCBenchmark>();
    return std::make_shared<PelmoraLevelInfo>(StoredText::ToDay(json.at("Date").get<std::string>()),
                                              JsonMember<int>(json, "Difficulty"), std::move(benchmark));
}

Json PelmoraLevelInfo::ToJson() const {
    Json json;
    json["Date"] = StoredText::FromDay(Date);
    json["Difficulty"] = Difficulty;
    json["UsedBenchmark"] = UsedBenchmark ? Json(*UsedBenchmark) : Json();
    return json;
}

QString PelmoraLevelInfo::ToString() const {
    return Format("Pic_{0}_{1}_{2}_{3}", Date.Year(), Date.Month(), Date.Day(), Difficulty);
}

std::shared_ptr<PictureData> PelmoraLevelInfo::GetSourceSprite() const {
    return DCLevelProvider::GetLevel(Date, Difficulty);
}

QImage PelmoraLevelInfo::GetLevelIcon() const {
    // The cast gives null both when the day has no progress and when its record is of another
    // type.
    const auto progress =
        std::dynamic_pointer_cast<PelmoraLevelProgress>(DCSession::Instance().DailyProgress().GetLevelProgress(Date));
    const QImage inProgress = progress ? progress->LoadedSprite() : QImage();
    // The player's own picture is preferred, and the content's texture stands in when there is
    // none.
    return inProgress.isNull() ? DCLevelProvider::GetLevelSprite(Date, Difficulty) : inProgress;
}

} // namespace Corvane::DailyChallenge
