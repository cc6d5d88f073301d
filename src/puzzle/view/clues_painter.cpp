#include "puzzle/view/clues_painter.h"

using namespace BoardColors;

namespace {

constexpr double kSolvedTileOpacity = 0.3;
// In font sizes.
constexpr double kThickestTile = 1.5;

class CluesPainter {
public:
    CluesPainter(QPainter& painter, const BoardScene& scene) : _painter(painter), _scene(scene) {
        QFont font = painter.font();
        font.setPixelSize(scene.layout.fontSize);
        font.setWeight(QFont::DemiBold);
        font.setLetterSpacing(QFont::PercentageSpacing, 94);
        painter.setFont(font);
    }

    void PaintLine(const CrossColumn& line) {
        const int margin = std::max(1, _scene.layout.cell / 24);
        const QRect whole({}, StripRect(_scene, line).size());
        const QRect strip =
            line.IsRow() ? whole.adjusted(0, margin, 0, 1 - margin) : whole.adjusted(margin, 0, 1 - margin, 0);
        const QPoint lit = _scene.highlight.lines;
        const QColor ground =
            line.Coord() == (line.IsRow() ? lit.y() : lit.x()) ? kStripHighlighted : _scene.effects.StripColor(line);
        PaintRounded(strip, ground);

        // The numbers stand against the board, so they are placed from the last to the first.
        const double fontSize = _scene.layout.fontSize;
        const int depth = line.IsRow() ? strip.width() : strip.height();
        const int thickness = line.IsRow() ? strip.height() : strip.width();
        const int inset = std::max(0, thickness - qRound(kThickestTile * fontSize * _scene.viewport.Scale())) / 2;
        double end = depth - std::min(inset, qRound(fontSize / 5));
        for (int k = int(line.Indicators().size()) - 1; k >= 0; --k) {
            const double start = end - ClueSlot(line, line.Indicators()[k]) * fontSize;
            const QRect slot(qRound(start) + margin, inset, qRound(end) - qRound(start) - margin,
                             thickness - 2 * inset);
            const QRect turned(slot.y(), slot.x(), slot.height(), slot.width());
            PaintNumber(line, k, (line.IsRow() ? slot : turned).translated(strip.topLeft()));
            end = start;
        }
    }

private:
    void PaintRounded(const QRect& rect, const QColor& color) {
        const double radius = _scene.layout.fontSize * 0.22;
        _painter.setPen(Qt::NoPen);
        _painter.setBrush(color);
        _painter.drawRoundedRect(rect, radius, radius);
    }

    void PaintNumber(const CrossColumn& line, int k, const QRect& slot) {
        const CrossColumn::IndicatorState& number = line.Indicators()[k];
        if (_scene.board.IsMulticolor()) {
            PaintRounded(slot, WithAlpha(number.color.ToQColor(), number.marked ? kSolvedTileOpacity : 1));
            _painter.setPen(kPaper);
        } else {
            _painter.setPen(_scene.effects.DigitColor(line, k));
        }
        const QString text = QString::number(number.digit);
        const QPointF centre = QRectF(slot).center();
        const QFontMetricsF metrics(_painter.font());
        _painter.drawText(qRound(centre.x() - metrics.horizontalAdvance(text) / 2),
                          qRound(centre.y() + metrics.capHeight() / 2), text);
    }

    QPainter& _painter;
    const BoardScene& _scene;
};

} // namespace

QRect StripRect(const BoardScene& scene, const CrossColumn& line) {
    const QRect first = scene.RectOf(line.CellAt(0));
    return line.IsRow() ? QRect(0, first.y(), scene.layout.rowDepth, first.height())
                        : QRect(first.x(), 0, first.width(), scene.layout.columnDepth);
}

void PaintClue(QPainter& painter, const BoardScene& scene, const CrossColumn& line) {
    CluesPainter(painter, scene).PaintLine(line);
}
