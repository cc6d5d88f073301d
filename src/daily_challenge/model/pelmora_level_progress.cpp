/*
 * Turns one day's progress into its stored record and back, together with the text of the saved
 * board. Saving and resetting change the progress, the completion flag and the text in step. The
 * board is parsed only when its picture is asked for, and the parsed copy then stays until a
 * reset.
 */
#include "daily_challenge/model/pelmora_level_progress.h"

#include "base/format.h"

namespace Corvane::DailyChallenge {

std::shared_ptr<PelmoraLevelProgress> PelmoraLevelProgress::FromJson(const Json& json) {
    auto record = std::make_shared<PelmoraLevelProgress>(JsonMember<float>(json, "_progress"));
    record->_complete = JsonMember<int>(json, "_complete") > 0;
    record->_progressData = JsonMember<QString>(json, "ProgressData");
    return record;
}

Json PelmoraLevelProgress::ToJson() const {
    Json json;
    json["_progress"] = _progress;
    json["_complete"] = _complete ? 1 : 0;
    json["IsComplete"] = IsComplete();
    json["IsStarted"] = IsStarted();
    json["ProgressData"] = _progressData.isEmpty() ? Json() : Json(_progressData);
    return json;
}

QString PelmoraLevelProgress::ToString() const {
    return Format("{0:F0}%", _progress * 100);
}

void PelmoraLevelProgress::ResetCurrentProgress(bool resetCompletion) {
    // Read before the progress is zeroed, because a day at 1 may count as complete through its
    // progress alone.
    _complete = IsComplete() && !resetCompletion;
    _progress = 0;
    _progressData.clear();
    _pictureProgress.reset();
}

void PelmoraLevelProgress::SaveLevelProgress(const QString& data, float progress) {
    _progressData = data;
    // 0 is stored as 0.001, just above what IsStarted tests for, and -1 as 0.
    _progress = progress < 0 ? 0 : std::max(0.001F, progress);
    _complete = IsComplete();
}

const PictureProgressData* PelmoraLevelProgress::PictureProgress() const {
    if (!_pictureProgress && !_progressData.isEmpty()) {
        // A text that gives no board leaves this empty, so the next call parses it again.
        _pictureProgress = PictureProgressData::FromJson(_progressData);
        if (_pictureProgress) _pictureProgress->RestorePicture();
    }
    return _pictureProgress ? &*_pictureProgress : nullptr;
}

QImage PelmoraLevelProgress::LoadedSprite() const {
    const PictureProgressData* saved = _progress < 1 ? PictureProgress() : nullptr;
    return saved && saved->Picture() ? saved->Picture()->texFrom : QImage();
}

} // namespace Corvane::DailyChallenge
