/*
 * Paints the clue numbers of one row or column into its strip. PaintClue builds a short-lived
 * object whose constructor fixes the strip, the font size and the font; Paint then draws the
 * background and walks the numbers, measuring along the line's depth. Rows and columns share this
 * arithmetic, and only the finished slot is turned for a column.
 */
#include "puzzle/view/clues_painter.h"

#include <cmath>

using namespace BoardColors;

namespace {

constexpr double SolvedTileOpacity = 0.3;
// In font sizes.
constexpr double ThickestTile = 1.5;

// White, or near black on a light tile. Large digits can be read at a contrast of 3:1; small ones get all there is.
QColor DigitColorOn(const QColor& tile, bool small) {
    const auto linear = [](double channel) { return std::pow(channel, 2.2); };
    const double luminance =
        0.2126 * linear(tile.redF()) + 0.7152 * linear(tile.greenF()) + 0.0722 * linear(tile.blueF());
    // White on a luminance of 0.3 has a contrast of 1.05 / 0.35 = 3. Pure red has 0.2126, so it
    // gets a dark digit when small but a white one when large.
    return luminance > (small ? 0.21 : 0.3) ? DarkDigit : Paper;
}

class CluePainter {
public:
    CluePainter(QPainter& painter, const BoardScene& scene, const CrossColumn& line)
        : _painter(painter), _scene(scene), _line(line), _margin(std::max(1, scene.layout.cell / 24)) {
        const QRect whole({}, StripRect(scene, line).size());
        // The margin is left free before the strip and one pixel less after it: with a margin of
        // 2, a strip 48 pixels thick keeps 45. Depth() reads _strip, so this has to come before
        // the font size.
        _strip = line.IsRow() ? whole.adjusted(0, _margin, 0, 1 - _margin) : whole.adjusted(_margin, 0, 1 - _margin, 0);
        // The numbers grow with the zoom, as far as the strip has room for them.
        _fontSize =
            std::max(1, int(std::min(scene.layout.fontSize * scene.viewport.Scale(), Depth() / ClueLength(line))));

        QFont font = painter.font();
        font.setPixelSize(_fontSize);
        font.setWeight(scene.board.IsMulticolor() ? QFont::Bold : QFont::DemiBold);
        if (line.IsRow() && line.Coord() == scene.boldRow) font.setWeight(QFont::Black);
        font.setLetterSpacing(QFont::PercentageSpacing, 94);
        painter.setFont(font);
    }

    void Paint() {
        const QPoint lit = _scene.highlight.lines;
        const bool isLit = _line.Coord() == (_line.IsRow() ? lit.y() : lit.x());
        PaintRounded(_strip, isLit ? StripHighlighted : _scene.effects.StripColor(_line));

        // The numbers stand against the board, so they are placed from the last to the first.
        const int thickness = _line.IsRow() ? _strip.height() : _strip.width();
        // In a strip 45 pixels thick, a font of 20 allows a tile of 30 and leaves an inset of 7; a
        // strip thinner than the tile has none.
        const int inset = std::max(0, thickness - qRound(ThickestTile * _fontSize)) / 2;
        double end = Depth() - std::min(inset, _fontSize / 5);
        for (int k = int(_line.Indicators().size()) - 1; k >= 0; --k) {
            const double start = end - ClueSlot(_line, _line.Indicators()[k]) * _fontSize;
            // Both ends are rounded from the running position, so rounding errors do not add up
            // from number to number. The margin taken off the start separates neighbours.
            const QRect slot(qRound(start) + _margin, inset, qRound(end) - qRound(start) - _margin,
                             thickness - 2 * inset);
            const QRect turned(slot.y(), slot.x(), slot.height(), slot.width());
            PaintNumber(k, (_line.IsRow() ? slot : turned).translated(_strip.topLeft()));
            end = start;
        }
    }

private:
    int Depth() const { return _line.IsRow() ? _strip.width() : _strip.height(); }

    void PaintRounded(const QRect& rect, const QColor& color) {
        const double radius = _fontSize * 0.22;
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(color);
        _painter.drawRoundedRect(rect, radius, radius);
    }

    void PaintNumber(int k, const QRect& slot) {
        const CrossColumn::IndicatorState& number = _line.Indicators()[k];
        if (_scene.board.IsMulticolor()) {
            const QColor tile = number.color.ToQColor();
            const double opacity = number.marked ? SolvedTileOpacity : 1;
            PaintRounded(slot, WithAlpha(tile, opacity));
            // A line with a Size() above 10 counts as small print, whatever the font size in
            // pixels.
            _painter.setPen(number.marked ? WithAlpha(DarkDigit, opacity) : DigitColorOn(tile, _line.Size() > 10));
        } else {
            _painter.setPen(_scene.effects.DigitColor(_line, k));
        }
        const QString text = QString::number(number.digit);
        const QPointF centre = QRectF(slot).center();
        const QFontMetricsF metrics(_painter.font());
        // drawText takes the baseline, so half the height of a capital below the centre puts the
        // digit in the middle.
        _painter.drawText(qRound(centre.x() - metrics.horizontalAdvance(text) / 2),
                          qRound(centre.y() + metrics.capHeight() / 2), text);
    }

    QPainter& _painter;
    const BoardScene& _scene;
    const CrossColumn& _line;
    int _margin;
    QRect _strip;
    int _fontSize;
};

} // namespace

QRect StripRect(const BoardScene& scene, const CrossColumn& line) {
    const QRect first = scene.RectOf(line.CellAt(0));
    return line.IsRow() ? QRect(0, first.y(), scene.layout.rowDepth, first.height())
                        : QRect(first.x(), 0, first.width(), scene.layout.columnDepth);
}

void PaintClue(QPainter& painter, const BoardScene& scene, const CrossColumn& line) {
    CluePainter(painter, scene, line).Paint();
}
