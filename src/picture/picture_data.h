#pragma once

#include <optional>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

#include "content/picture_records.h"
#include "picture/color_similarity.h"
#include "picture/difficulty.h"
#include "picture/texture_data.h"

class PictureProgressData;

// The picture of one level: which cells are solid, the colour of each, and the image that a win reveals. Cells count
// from the top left, and the index of one is x + y * width. Whoever holds a picture keeps its image alive.
class PictureData {
public:
    // From a package's level record and colour image. Without either, the picture is empty.
    PictureData(const std::optional<PMLevelData>& level, const QImage& image);
    // From an image of one pixel a cell.
    PictureData(const QImage& image, const QString& name);
    // From a saved game. Throws std::runtime_error when the record does not describe a picture.
    explicit PictureData(const PictureProgressData& saved);

    static QString GetIdFromName(const QString& name);
    static Difficulty GetDifficultyFromId(const QString& id);
    static bool ColorsAreSimilar(Color32 a, Color32 b) { return ::ColorsAreSimilar(a, b); }
    static bool ColorIsWhite(Color32 color) { return ::ColorIsWhite(color); }

    bool IsEmpty() const { return cells.empty(); }
    QString Id() const { return GetIdFromName(Name); }
    bool GetCell(int x, int y) const { return cells[x + y * size.width()]; }
    Color32 GetColoredCell(int x, int y) const { return textureData.At(x, y); }
    // The lengths of the runs of solid cells in row `num` (`hor`) or in column `num`.
    std::vector<int> GetRowMap(int num, bool hor) const;
    // The colours that a multicolour game offers.
    std::vector<Color32> AlphaColors() const;
    // The clues as plain lines (format 1) or as JSON (format 2); empty for any other format.
    QString SerializeData(int format) const;

    QSize size{0, 0};
    std::vector<bool> cells; // true for a solid cell
    TextureData textureData;
    QImage texFrom;
    QString Name;
    QString NameLocalized; // only a picture from a saved game has one
    float Crosses = 0;     // the share of the empty cells that a new game crosses out
    bool Multicolor = false;

private:
    void Allocate(QSize newSize);
    void Paint(int index, Color32 color);

    // A multicolour record orders the offered colours by its own palette, not by their first cells.
    std::optional<std::vector<Color32>> _recordPalette;
};
