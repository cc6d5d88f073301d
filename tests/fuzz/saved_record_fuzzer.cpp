// Restores arbitrary text as a saved game. What restores must be playable, and must save and restore to the same.

#include "engine/frame/frame_loop.h"
#include "picture/picture_progress_data.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // Never destroyed: by the time statics are, Qt has already dropped the animation timer that a clock hooks into.
    [[maybe_unused]] static const auto* const clock = new FrameLoop(DateTime(2026, 1, 1), 0);
    auto record = PictureProgressData::FromJson(QString::fromUtf8(data, static_cast<qsizetype>(size)));
    if (!record || !record->RestorePicture()) return 0;

    const PictureData& picture = *record->Picture();
    if (!picture.textureData.Fits(picture.size.width(), picture.size.height())) abort();
    for (Color32 color : picture.AlphaColors()) picture.textureData.GetColor(picture.textureData.GetColorIndex(color));
    record->SetCursorMark({picture.size.width() - 1, picture.size.height() - 1}, true);

    auto again = PictureProgressData::FromJson(record->ToJson());
    if (!again || !again->RestorePicture() || again->Picture()->cells != picture.cells) abort();
    return 0;
}
