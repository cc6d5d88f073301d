#pragma once

#include <memory>
#include <optional>

#include <QPoint>
#include <QSize>
#include <QString>

#include "base/bit_data.h"
#include "picture/picture_data.h"

// The bit numbers of PictureProgressData::Stats.
enum class LevelState { IsFirstDotUsed = 0, IsFirstCrossUsed = 1, IsFirstColSolved = 2, IsNoSolutionShown = 3 };

// The record of a game in progress, stored as JSON under the names of its members. It carries its own picture, so a
// saved game can be finished even after a content update has replaced the level.
class PictureProgressData {
public:
    PictureProgressData() = default;
    explicit PictureProgressData(std::shared_ptr<PictureData> picture);

    // Nothing, and the reason is logged, when the text is no JSON object. A member that is missing or of the wrong kind
    // is empty or 0. The result has no picture until RestorePicture.
    static std::optional<PictureProgressData> FromJson(const QString& text);
    // Brings `levelDuration` up to date first.
    QString ToJson();

    const std::shared_ptr<PictureData>& Picture() const { return _picture; }
    // Rebuilds the picture when there is none and restarts the play time from the stored seconds. False, and the
    // reason is logged, when the record does not describe a picture.
    bool RestorePicture();
    // Replaces every count that no game reaches (a negative play time or count, no hearts left, a mode other than lives
    // and classic) by the count of `fresh`, a new game of the level, and logs it. The game never stores such a count,
    // so it comes from damage; a negative hint count would take hints from the player's stock.
    void ReplaceImpossibleCounts(const PictureProgressData& fresh);

    // The seconds played, running with the game clock.
    float LevelDuration() const;
    void SetLevelDuration(float seconds);
    bool IsMulticolor() const { return _isMulticolor > 0; }

    // Notes whether the cursor control left the cell marked or crossed.
    void SetCursorMark(QPoint position, bool value);
    int MarkedByCursorCount() const;

    QString id;
    QString nameLocalized;
    QSize size{0, 0};
    QString statesMap;  // the board string: the solution and the player's marks
    QString colorsData; // the picture's image, as base64 of a PNG
    QString alphaData;  // the palette text
    int liveBalance = 0;
    int hintBalance = 0;
    int gameMode = 0; // 1 is classic mode, 0 lives mode
    int gameBonusLives = 0;
    int livesRestored = 0;
    int hintsUsed = 0;
    int bonusLivesUsed = 0;
    Utils::BitData Stats;
    int levelDuration = 0; // whole seconds, as last stored

private:
    // Calls visit(name, member) for every stored member, in the order of the JSON text.
    void VisitStoredMembers(auto visit);

    QString _markedByCursor; // '0' or '1' for each cell, column by column
    int _isMulticolor = 0;
    std::shared_ptr<PictureData> _picture;
    double _levelStartTimestamp = 0;
};
