#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "base/color32.h"

// The puzzle of one level, as a package holds it.
struct PMLevelData {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Palette;
    // One index into the palette for each cell, top row first.
    std::vector<std::uint8_t> ColorIndexes;
    QString Name;

    QString ToString() const;
};

// Nothing when the record's sizes disagree or a cell names a colour outside the palette.
std::optional<PMLevelData> DecodeLevelRecord(const QByteArray& record);

// The picture the right way up; a null image when the record's sizes disagree or it has a palette.
QImage DecodeTextureRecord(const QByteArray& record);
