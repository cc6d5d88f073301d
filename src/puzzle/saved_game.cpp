/*
 * Tries saved text as JSON and then in the old form, and returns a record only when its board
 * string, size and rebuilt picture agree.
 */
#include "puzzle/saved_game.h"

#include <QStringList>

#include "puzzle/model/board_string.h"
#include "state/game_data.h"

std::optional<PictureProgressData> RestoreSavedGame(const QString& text, const PictureProgressData& fresh) {
    std::optional<PictureProgressData> record = PictureProgressData::FromJson(text);
    if (!record) record = LoadSavedGameObsolete(text);
    // The order matters: the picture is rebuilt only for a record whose board string fits, and
    // Picture() is read only after that has succeeded.
    if (!record || !BoardStringFits(record->statesMap, record->size) || !record->RestorePicture()) return {};
    if (record->Picture()->texFrom.size() != record->size) return {};
    record->ReplaceImpossibleCounts(fresh);
    return record;
}

std::optional<PictureProgressData> LoadSavedGameObsolete(const QString& text) {
    const QStringList fields = text.split(',');
    if (fields.size() < 5) return {};
    const int number = GameData::ParseInt(fields[0], 0);
    if (number < 0) return {};
    const auto picture = GameData::Instance().GetPictureByNum(number, Difficulty::current);
    if (!picture || picture->IsEmpty()) return {};

    PictureProgressData record(picture);
    record.liveBalance = GameData::ParseInt(fields[1], 3);
    record.levelDuration = GameData::ParseInt(fields[2], 0);
    record.hintBalance = GameData::ParseInt(fields[3], 3);
    record.statesMap = fields[4];
    // The sixth field is optional, and value() gives an empty text where indexing would go out of
    // range.
    record.gameMode = GameData::ParseInt(fields.value(5), 0);
    return record;
}
