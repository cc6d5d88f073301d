/*
 * Draws the levels of each set as pages of small captioned pictures and saves them as PNG files.
 * WriteContactSheets cuts a set into pages and DrawPage lays out the tiles, drawing each picture
 * cell by cell through DrawPicture. The number of columns, chosen once per set, decides both the
 * size of a tile and how many levels fit on a page.
 */
#include "contact_sheet.h"

#include <span>

#include <QImage>
#include <QPainter>
#include <fmt/format.h>

namespace packer {
namespace {

constexpr int PictureSide = 80;
constexpr int Gap = 8;
constexpr int CaptionHeight = 18;
constexpr int PicturesInRow = 18;
constexpr int RowsOnPage = 11;

void DrawPicture(QPainter& painter, QPoint corner, int size, auto colorOfCell) {
    QImage image(size, size, QImage::Format_RGB32);
    for (int cell = 0; cell < size * size; ++cell) {
        const Rgb color = colorOfCell(cell);
        image.setPixel(cell % size, cell / size, qRgb(color.r, color.g, color.b));
    }
    // Rounded down to a whole number of pixels per cell, so that all cells come out equal: 15
    // cells get 80 / 15 = 5 pixels each, 75 in all. A size above 80 would leave nothing to draw.
    const int side = PictureSide / size * size;
    painter.drawImage(QRect(corner, QSize(side, side)), image);
}

QImage DrawPage(std::span<const Level> levels, int firstNumber, int columns, const PictureNames& names) {
    // With 18 columns a tile is one picture wide, 88 pixels; with 9 it is 176, room for the puzzle
    // and its solution.
    const QSize tile(PicturesInRow / columns * (PictureSide + Gap), PictureSide + CaptionHeight + Gap);
    // Rounded up, so that a last row that isn't full still gets its height.
    const int rows = (int(levels.size()) + columns - 1) / columns;
    QImage page(columns * tile.width() + Gap, rows * tile.height() + Gap, QImage::Format_RGB32);
    page.fill(QColor(0xF2, 0xF2, 0xF4));
    QPainter painter(&page);
    QFont font("Inter");
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; const Level& level : levels) {
        const Puzzle& puzzle = level.puzzle;
        const QPoint corner(Gap + i % columns * tile.width(), Gap + i / columns * tile.height());
        DrawPicture(painter, corner, puzzle.solution.size, [&](int cell) { return puzzle.reveal[cell]; });
        if (level.entry.style == Style::OneColor) {
            DrawPicture(painter, corner + QPoint(PictureSide, 0), puzzle.solution.size,
                        [&](int cell) { return puzzle.solution.cells[cell] ? puzzle.solids[0] : White; });
        }
        // The index moves on only here, after the corner has been worked out from it.
        const std::string caption = fmt::format("{} {}", firstNumber + i++, names.Of(level, Languages[0]));
        painter.drawText(QRect(corner + QPoint(0, PictureSide), QSize(tile.width() - 2, CaptionHeight)),
                         Qt::TextSingleLine, QString::fromStdString(caption));
    }
    return page;
}

} // namespace

void WriteContactSheets(const LevelSets& sets, const PictureNames& names, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, levels] : sets) {
        // The first level decides for the whole set, so a set must not be empty and should keep to
        // one style.
        const int columns = levels[0].entry.style == Style::OneColor ? PicturesInRow / 2 : PicturesInRow;
        // 18 * 11 = 198 levels, or 99 in one colour. A set of 200 in many colours fills one page
        // and puts numbers 199 and 200 on a second.
        const size_t perPage = columns * RowsOnPage;
        std::string stem = name;
        // A slash in the set's name would otherwise point into a subfolder, which nobody creates.
        std::ranges::replace(stem, '/', '_');
        for (size_t first = 0; first < levels.size(); first += perPage) {
            const auto page = std::span(levels).subspan(first, std::min(perPage, levels.size() - first));
            const std::string file = folder / fmt::format("{}_{}.png", stem, first / perPage + 1);
            if (!DrawPage(page, int(first) + 1, columns, names).save(QString::fromStdString(file))) {
                throw std::runtime_error("cannot write " + file);
            }
        }
    }
}

} // namespace packer
