/*
 * Builds the grid of solid cells and their colours from a level record, a plain image or a saved
 * game, and derives the clues from it. For the first two, the colour of a cell decides whether it
 * is solid; for a saved game the board string does, helped by the palette. Each way allocates the
 * grid before it writes cells. A source without an image leaves the picture empty, while a bad
 * saved record throws.
 */
#include "picture/picture_data.h"

#include <stdexcept>

#include <QBuffer>
#include <QImageReader>
#include <QStringList>

#include "base/format.h"
#include "content/package_format.h"
#include "picture/picture_progress_data.h"

namespace {

// The sides that a package may give a picture, so that a damaged save cannot exhaust the memory either.
bool IsPossible(QSize size) {
    // An unreadable image has an invalid size, which counts as empty and is refused here as well.
    return !size.isEmpty() && size.width() <= PMData::MaxSide && size.height() <= PMData::MaxSide;
}

QImage DecodeSavedImage(const QString& base64) {
    QByteArray png = QByteArray::fromBase64(base64.toLatin1());
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    // Without this the reader could pick another format by content, although a saved picture is a
    // PNG.
    reader.setAutoDetectImageFormat(false);
    // The size comes from the PNG header, so an oversized image is refused before its pixels take
    // memory.
    const QImage image = IsPossible(reader.size()) ? reader.read() : QImage();
    if (image.isNull()) throw std::runtime_error("The saved picture cannot be decoded");
    return image.convertToFormat(QImage::Format_RGB32);
}

// Each row's (`hor`) or column's runs, joined by commas.
QStringList ClueLines(const PictureData& picture, bool hor) {
    // A row or column without solid cells still gives a line, an empty one, so that positions
    // match the grid.
    QStringList lines;
    for (int num = 0; num < (hor ? picture.size.height() : picture.size.width()); ++num) {
        QStringList runs;
        for (int run : picture.GetRowMap(num, hor)) runs.append(QString::number(run));
        lines.append(runs.join(u','));
    }
    return lines;
}

// The lines "1,2" and "" become [[1,2],[]].
QString JsonArrays(QStringList lines) {
    for (QString& line : lines) line = '[' + line + ']';
    return '[' + lines.join(u',') + ']';
}

} // namespace

// The cells come from the record's palette indexes; the image is only kept for the reveal and need
// not have one pixel a cell.
PictureData::PictureData(const std::optional<PMLevelData>& level, const QImage& image) {
    if (!level || image.isNull()) return;
    Allocate({level->Width, level->Height});
    Name = level->Name;
    texFrom = image;
    Multicolor = level->Palette.size() > 2;
    if (Multicolor) _recordPalette = level->Palette;
    for (int i = 0; i < std::ssize(cells); ++i) Paint(i, level->Palette.at(level->ColorIndexes.at(i)));
}

PictureData::PictureData(const QImage& image, const QString& name) {
    if (image.isNull()) return;
    Allocate(image.size());
    Name = name;
    texFrom = image;
    for (int i = 0; i < std::ssize(cells); ++i)
        Paint(i, Color32::FromQColor(image.pixelColor(i % size.width(), i / size.width())));
}

PictureData::PictureData(const PictureProgressData& saved) : Name(saved.id), NameLocalized(saved.nameLocalized) {
    // Checked before Allocate, which would otherwise reserve memory for whatever size the save
    // claims.
    if (!IsPossible(saved.size)) throw std::runtime_error("The saved picture has an impossible size");
    Allocate(saved.size);
    texFrom = DecodeSavedImage(saved.colorsData);

    const bool hasPalette = !saved.alphaData.isEmpty();
    if (hasPalette) {
        std::optional<TextureData> palette = TextureData::CreateFromString(saved.alphaData);
        // A palette of another shape would colour the wrong cells, so it replaces the allocated
        // one only after this check.
        if (!palette || !palette->Fits(size.width(), size.height()))
            throw std::runtime_error("The saved palette is malformed or does not fit the picture");
        textureData = std::move(*palette);
    }

    // The solution comes from the board string, not from the image. A digit there is a painted cell, which may be a
    // wrong move in classic mode, so the palette decides.
    const QString map = QString(saved.statesMap).remove(u'\n').remove(u'/');
    // With the separators gone, character i belongs to cell i. The marks ':', '*' and '-' are
    // solid in themselves, while a '1' is solid only over a palette colour that is not white.
    // Cells past the end of a short string are empty.
    for (int i = 0; i < std::ssize(cells); ++i) {
        const QChar mark = i < map.size() ? map[i] : QChar();
        const bool isPainted = mark >= u'1' && mark <= u'9';
        cells[i] = QStringView(u":*-").contains(mark) || (hasPalette && isPainted && !ColorIsWhite(textureData.At(i)));
        if (!hasPalette) textureData.Set(i, cells[i] ? Color32::Black : Color32::White);
    }
}

// Sets every cell to key 0 with no colours yet, so each cell has to be coloured afterwards. The
// cast keeps the product from overflowing int.
void PictureData::Allocate(QSize newSize) {
    size = newSize;
    cells.assign(std::size_t(size.width()) * size.height(), false);
    textureData = TextureData(size.width(), size.height());
}

void PictureData::Paint(int index, Color32 color) {
    // Judged by the exact colour, since the texture may store a similar, earlier one in its place.
    cells[index] = !ColorIsWhite(color);
    textureData.Set(index, color);
}

QString PictureData::GetIdFromName(const QString& name) {
    // "12. e5" gives "e5". Without a dot indexOf returns -1, so the whole name is kept.
    return name.sliced(name.indexOf(u'.') + 1).trimmed();
}

Difficulty PictureData::GetDifficultyFromId(const QString& id) {
    // Must come before the test for 'e', which would take these ids as easy.
    if (id.startsWith(u"ex")) return Difficulty::expert;
    if (id.startsWith(u'e')) return Difficulty::easy;
    if (id.startsWith(u'h')) return Difficulty::hard;
    if (id.startsWith(u'm')) return Difficulty::medium;
    if (id.startsWith(u'b')) return Difficulty::basic;
    return Difficulty::unknown;
}

// The cells 1, 1, 0, 1 give {2, 1}: a solid cell after a gap opens a new run, and the following
// ones lengthen it.
std::vector<int> PictureData::GetRowMap(int num, bool hor) const {
    std::vector<int> runs;
    bool isInRun = false;
    for (int i = 0; i < (hor ? size.width() : size.height()); ++i) {
        const bool isSolid = hor ? GetCell(i, num) : GetCell(num, i);
        if (isSolid && !isInRun) runs.push_back(0);
        if (isSolid) ++runs.back();
        isInRun = isSolid;
    }
    return runs;
}

std::vector<Color32> PictureData::AlphaColors() const {
    std::vector<Color32> colors = _recordPalette ? *_recordPalette : textureData.AllColors();
    std::erase_if(colors, ColorIsWhite);
    return colors;
}

QString PictureData::SerializeData(int format) const {
    const QStringList rows = ClueLines(*this, true);
    const QStringList columns = ClueLines(*this, false);
    if (format == 1)
        return Format("width {0}\nheight {1}\nrows\n{2}\n\ncolumns\n{3}\n", size.width(), size.height(),
                      rows.join(u'\n'), columns.join(u'\n'));
    // Rows go under "ver" and columns under "hor". A 2 by 2 picture with only its top row solid
    // gives {"ver":[[2],[]],"hor":[[1],[1]]}.
    if (format == 2) return "{\"ver\":" + JsonArrays(rows) + ",\"hor\":" + JsonArrays(columns) + '}';
    return {};
}
