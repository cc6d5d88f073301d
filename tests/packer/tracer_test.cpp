/*
 * Traces a face drawn in code and checks cells whose content follows from its geometry. Both
 * tracers take the same path, from Face through FitGrid to a drawing, and both puzzles must be
 * solvable by line logic. In the drawing's grid 0 is empty and n stands for palette entry n - 1.
 */
#include "trace/tracer.h"

#include <QPainter>
#include <gmock/gmock.h>

#include "packer_paths.h"
#include "rules/line_solver.h"
#include "trace/grid_fit.h"
#include "trace/multicolor.h"
#include "trace/one_color.h"

namespace packer {
namespace {

// An orange face with eyes far smaller than a cell, a white mouth, and a green cap that a colour-blind eye sees as
// orange.
FlatArt Face() {
    QImage image(136, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE0, 0x70, 0x20));
    painter.drawEllipse(8, 4, 120, 120);
    painter.fillRect(38, 4, 60, 24, QColor(0x78, 0xA0, 0x20));
    painter.fillRect(48, 84, 40, 16, Qt::white);
    // Fifteen cells across the 120-pixel face are 8 pixels each, so a 5-pixel eye covers 25 of a
    // cell's 64 pixels, less than half.
    for (int x : {42, 89}) painter.fillRect(x, 52, 5, 5, Qt::black);
    return Flatten(image);
}

TEST(Tracer, KeepsEyesLeavesInnerWhiteEmptyAndPullsClashingColorsApart) {
    const FlatArt art = Face();
    const Drawing drawing = TraceMulticolor(art, FitGrid(art, 15));
    const Grid& grid = drawing.grid;
    ASSERT_EQ(drawing.palette.size(), 3u);
    // If black were missing, this would be 3 and the count below would look for 4, a number past
    // the palette.
    const auto eyes = std::ranges::find(drawing.palette, Swatch{{0, 0, 0}}) - drawing.palette.begin();
    EXPECT_EQ(grid.Count(int(eyes) + 1), 2);
    EXPECT_EQ(grid.At(7, 11), 0);
    EXPECT_GT(DistanceToAnyEye(drawing.palette[grid.At(7, 0) - 1].color, drawing.palette[grid.At(7, 7) - 1].color),
              SameColorDistance);
    EXPECT_TRUE(UndecidedCells(grid).empty());
}

TEST(Tracer, OneColorPuzzleShowsTheFeaturesAndTheRevealKeepsTheirColors) {
    const FlatArt art = Face();
    const Drawing drawing = TraceOneColor(art, FitGrid(art, 15));
    EXPECT_NE(drawing.SolidCells().At(7, 7), drawing.SolidCells().At(7, 11));
    // The white mouth has a palette entry here, whereas its cell is 0 in the multicolour puzzle;
    // at() throws if this cell is empty.
    EXPECT_EQ(drawing.palette.at(drawing.grid.At(7, 11) - 1).color, White);
    EXPECT_TRUE(UndecidedCells(drawing.SolidCells()).empty());
}

TEST(Tracer, ASubjectThatTheFontLacksIsReportedWhereItIsListed) {
    const LevelLists lists{{"multicolor", {{{"list.txt", 4}, "h", 15, "Ж"}}}};
    EXPECT_THAT([&] { TraceListedPictures(lists, PELMORA_EMOJI_FONT); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("list.txt:4:")));
}

} // namespace
} // namespace packer
