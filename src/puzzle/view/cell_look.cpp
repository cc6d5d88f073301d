/*
 * Turns a cell's state, or a stroke's preview of it, into colours, and supplies the blending and
 * timing that effects use to move between looks.
 */
#include "puzzle/view/cell_look.h"

using namespace BoardColors;

CellLook CellLook::Filled(const QColor& color) {
    // The grid must show between marks, so that a run can be counted.
    const bool isDark = qGray(color.rgb()) < 80;
    // Ink has a grey value of 69, so its frame is lightened by a third; lighter fills get a darker
    // frame instead.
    return {.fill = color, .frame = isDark ? Blend(color, Qt::white, 0.33) : Blend(color, Qt::black, 0.22)};
}

CellLook CellLook::Of(CellState state, Color32 color, bool isMulticolor) {
    if (state == CellState::Marked) return Filled(isMulticolor ? color.ToQColor() : Ink);
    return state == CellState::Crossed ? CellLook{.cross = Cross} : CellLook{};
}

CellLook CellLook::Preview(CellState state) {
    return {.fill = state == CellState::Marked ? PreviewTool : PreviewFill,
            .frame = PreviewFrame,
            .cross = WithAlpha(PreviewTool, state == CellState::Crossed ? 1 : 0),
            .outlined = true};
}

// Only the colours are blended; scale and outline return to their defaults.
CellLook CellLook::BlendedTo(const CellLook& other, double t) const {
    return {.fill = Blend(fill, other.fill, t),
            .frame = Blend(frame, other.frame, t),
            .cross = Blend(cross, other.cross, t)};
}

double Phase(double time, double start, double duration, QEasingCurve::Type ease) {
    // These two returns cover every time when the duration is 0, so the division below never sees
    // a zero.
    if (time <= start) return 0;
    if (time >= start + duration) return 1;
    return QEasingCurve(ease).valueForProgress((time - start) / duration);
}
