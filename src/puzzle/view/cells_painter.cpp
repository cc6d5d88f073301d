/*
 * Paints the field in layers: border, cells, then dividers, line numbers and the highlight, each
 * over the one before. Positions come from the scene's geometry, so zooming needs no separate
 * path. The mistake marker is painted on its own, into a square that MistakeMarkerRect measures
 * and PaintMistakeMarker assumes as its canvas.
 */
#include "puzzle/view/cells_painter.h"

using namespace BoardColors;

namespace {

constexpr int IndexStep = 5;

QRectF Scaled(const QRectF& rect, double scale) {
    QRectF scaled({}, rect.size() * scale);
    scaled.moveCenter(rect.center());
    return scaled;
}

void PaintCross(QPainter& painter, const QRectF& cell, const QColor& color) {
    const QRectF arms = Scaled(cell, 0.46);
    // A 40 pixel cell gets arms 3 pixels wide; below about 17 pixels the minimum of 1.3 keeps them
    // from thinning out.
    painter.setPen(QPen(color, std::max(1.3, cell.width() * 0.075), Qt::SolidLine, Qt::RoundCap));
    const QLineF lines[] = {{arms.topLeft(), arms.bottomRight()}, {arms.topRight(), arms.bottomLeft()}};
    painter.drawLines(lines, 2);
}

void PaintOutline(QPainter& painter, const QRect& outer, int width, const QColor& color) {
    painter.fillRect(outer.x(), outer.y(), outer.width(), width, color);
    // QRect::bottom() and right() name the last pixel inside, hence the 1 added before the width
    // is taken off.
    painter.fillRect(outer.x(), outer.bottom() + 1 - width, outer.width(), width, color);
    painter.fillRect(outer.x(), outer.y(), width, outer.height(), color);
    painter.fillRect(outer.right() + 1 - width, outer.y(), width, outer.height(), color);
}

// On the smallest boards a mistake marker in proportion to the cells would be huge.
double MarkerUnitRadius(const BoardScene& scene) {
    // Half a cell as it appears with zoom: cells of 40 give 20, or 11 on a board 5 wide.
    return scene.layout.cell * scene.viewport.Scale() * (scene.board.Width() < 7 ? 0.55 : 1) / 2;
}

// Lives for one paint call. It keeps references to the painter and the scene, so both must outlive
// it.
class CellsPainter {
public:
    CellsPainter(QPainter& painter, const BoardScene& scene)
        : _painter(painter), _scene(scene), _view({}, scene.ViewSize()), _line(std::max(1, scene.layout.frame / 2)) {}

    void Paint() {
        if (_view.isEmpty()) return;
        const int frame = _scene.layout.frame;
        // From here on the origin is the top left of the cells, as BoardScene::Corner expects.
        _painter.translate(frame, frame);
        PaintBorder();
        // The clip follows the border because the border lies outside the view and would be cut
        // away. It then keeps zoomed cells and labels off the border.
        _painter.setClipRect(_view, Qt::IntersectClip);
        PaintAllCells();
        // The revealed picture stands alone, without dividers, numbers or highlight.
        if (_scene.effects.IsRevealed()) return;
        PaintDividers();
        if (_scene.viewport.IsZoomed()) PaintLineNumbers();
        if (_scene.highlight.onCells) PaintHighlight();
    }

private:
    void PaintBorder() {
        const double frame = _scene.layout.frame;
        // The pen is centred on the view's edge, so half of its double width fills the frame
        // outside; the cells then cover the inner half.
        _painter.setPen(
            QPen(_scene.viewport.IsZoomed() ? Accent : Divider, 2 * frame, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        _painter.drawRect(QRectF(_view));
    }

    void PaintAllCells() {
        // Raised looks wait until all the others are drawn, or cells painted later would cover the
        // parts that reach over them.
        std::vector<std::pair<QRect, CellLook>> raised;
        for (int i = 0; i < int(_scene.board.Cells().size()); ++i) {
            const QPoint at = _scene.board.CoordOf(i);
            const QRect rect = _scene.RectOf(at);
            if (!rect.intersects(_view)) continue;
            const auto standIn = _scene.overrides.find(i);
            const CellLook look =
                standIn != _scene.overrides.end() ? standIn->second : _scene.effects.LookOf(_scene.board, at);
            // Each cell draws the grid lines above it and to its left.
            const QRect inner = rect.adjusted(at.x() > 0 ? _line : 0, at.y() > 0 ? _line : 0, 0, 0);
            // The whole cell is filled with the frame colour first; what the inner fill leaves
            // bare at the top and left is the grid line.
            _painter.fillRect(rect, look.frame);
            _painter.fillRect(inner, look.fill);
            if (look.outlined || look.scale != 1)
                raised.emplace_back(inner, look);
            else if (look.cross.alpha() > 0)
                StampCross(inner, look.cross.alphaF());
        }
        for (const auto& [inner, look] : raised) PaintRaised(inner, look);
    }

    // Hundreds of crosses are far cheaper as copies of one.
    void StampCross(const QRect& cell, double opacity) {
        // The stamp takes the size of the first crossed cell and the opaque Cross colour. The look
        // contributes only its opacity.
        if (_cross.isNull()) {
            _cross = QImage(cell.size(), QImage::Format_ARGB32_Premultiplied);
            _cross.fill(Qt::transparent);
            QPainter stamp(&_cross);
            stamp.setRenderHint(QPainter::Antialiasing);
            PaintCross(stamp, _cross.rect(), Cross);
        }
        _painter.setOpacity(opacity);
        // Rounded corners can make cells differ by a pixel, so the stamp is centred rather than
        // stretched.
        _painter.drawImage(cell.x() + (cell.width() - _cross.width()) / 2,
                           cell.y() + (cell.height() - _cross.height()) / 2, _cross);
        _painter.setOpacity(1);
    }

    // What reaches over the neighbouring cells.
    void PaintRaised(const QRect& inner, const CellLook& look) {
        // Growing by one line width covers the cell's own lines at the top and left and its
        // neighbours' at the bottom and right.
        if (look.outlined) PaintOutline(_painter, inner.adjusted(-_line, -_line, _line, _line), _line, look.frame);
        // The fill is already there at full size, so with a cross only the cross is scaled;
        // otherwise a scaled fill goes on top.
        if (look.cross.alpha() > 0)
            PaintCross(_painter, Scaled(inner, look.scale), look.cross);
        else
            _painter.fillRect(Scaled(inner, look.scale), look.fill);
    }

    void PaintDividers() {
        const QSize size = _scene.board.Size();
        const int width = _scene.layout.frame;
        // Each value counts the cells before the divider, so it is also the index of the cell
        // after it. The bar is centred on that cell's leading edge.
        for (const int x : Dividers(size, size.width()))
            _painter.fillRect(_scene.Corner({x, 0}).x() - width / 2, 0, width, _view.height(), Divider);
        for (const int y : Dividers(size, size.height()))
            _painter.fillRect(0, _scene.Corner({0, y}).y() - width / 2, _view.width(), width, Divider);
    }

    // A zoomed board hides its edges, so every fifth line says which one it is.
    void PaintLineNumbers() {
        QFont font = _painter.font();
        font.setPixelSize(std::max(1, _scene.layout.fontSize * 3 / 4));
        _painter.setFont(font);
        for (const CrossColumn& line : _scene.board.Columns()) {
            const int number = line.Coord() + 1;
            // The last line is left out, as the board's edge already marks it: a board of 10 is
            // labelled at 5 only, one of 15 at 5 and 10.
            if (number % IndexStep != 0 || number >= line.Size()) continue;
            // The cell at (number, number) begins where the numbered row and column end, so one
            // corner serves both. Row labels then sit at the view's right edge and column labels
            // at its bottom.
            const QPoint corner = _scene.Corner({number, number}) - QPoint(1, 1) * _scene.layout.frame;
            QRect label(0, 0, font.pixelSize() * 3 / 2, font.pixelSize() * 5 / 4);
            label.moveBottomRight(line.IsRow() ? QPoint(_view.right(), corner.y())
                                               : QPoint(corner.x(), _view.bottom()));
            _painter.fillRect(label, WithAlpha(Paper, 0.8));
            _painter.setPen(Accent);
            _painter.drawText(label, Qt::AlignCenter, QString::number(number));
        }
    }

    void PaintHighlight() {
        const BoardHighlight& highlight = _scene.highlight;
        const QSize size = _scene.board.Size();
        if (highlight.lines.x() >= 0)
            _painter.fillRect(_scene.RectOf(QRect(highlight.lines.x(), 0, 1, size.height())), HighlightBar);
        if (highlight.lines.y() >= 0)
            _painter.fillRect(_scene.RectOf(QRect(0, highlight.lines.y(), size.width(), 1)), HighlightBar);
        if (highlight.region.isEmpty()) return;

        // Leaves out the grid lines at the top and left, so the frame is centred on the fills.
        const QRectF region = _scene.RectOf(highlight.region).adjusted(_line, _line, 0, 0);
        const double frame = _scene.layout.frame;
        // With a border of 4 pixels the frame stands 2 pixels off the region at rest and 10 at
        // full emphasis.
        const double grow = frame * (0.5 + 2 * highlight.emphasis);
        _painter.setPen(QPen(Accent, frame * 1.5));
        _painter.drawRoundedRect(region.adjusted(-grow, -grow, grow, grow), frame, frame);
        if (highlight.markSign > 0) _painter.fillRect(Scaled(region, 0.45 * highlight.markSign), PreviewTool);
        if (highlight.crossSign > 0) PaintCross(_painter, Scaled(region, 0.9 * highlight.crossSign), PreviewTool);
    }

    QPainter& _painter;
    const BoardScene& _scene;
    QRect _view;
    int _line;
    // Empty until the first cross of this paint call, so a new cell size never meets an old stamp.
    QImage _cross;
};

} // namespace

void PaintCells(QPainter& painter, const BoardScene& scene) {
    CellsPainter(painter, scene).Paint();
}

// Needs a running mistake, because Mistake() is null without one and is dereferenced here.
QRect MistakeMarkerRect(const BoardScene& scene) {
    const int reach = qCeil(MarkerUnitRadius(scene) * MistakeEffect::LargestDiameter);
    const QRect cell = scene.RectOf(scene.effects.Mistake()->at);
    // The margin makes up the difference between the reach and half a cell: a reach of 60 round a
    // cell of 40 adds 40 on each side, for a square of 120.
    return cell.marginsAdded(QMargins(1, 1, 1, 1) * (reach - cell.width() / 2));
}

void PaintMistakeMarker(QPainter& painter, const BoardScene& scene) {
    const MistakeEffect* mistake = scene.effects.Mistake();
    // Only the square's size matters, since the painter's origin is already its top left.
    const QPointF centre = QRectF({}, MistakeMarkerRect(scene).size()).center();
    const double radius = MarkerUnitRadius(scene);
    const MistakeEffect::Circle flash = mistake->Flash(scene.effects.MistakeTime());
    const MistakeEffect::Circle ring = mistake->Ring(scene.effects.MistakeTime());

    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Error, flash.opacity));
    // drawEllipse takes radii and the unit radius is half a cell, so a diameter of 1 spans one
    // cell, or 0.55 of it on the smallest boards.
    painter.drawEllipse(centre, flash.diameter * radius, flash.diameter * radius);
    painter.setPen(QPen(WithAlpha(Error, ring.opacity), 2 * scene.layout.frame));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ring.diameter * radius, ring.diameter * radius);
}
