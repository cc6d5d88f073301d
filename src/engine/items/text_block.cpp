/*
 * Sets marked-up text in lines and paints it together with its sprites. The constructor turns
 * spans into font ranges, breaks the lines, evens out the last one and then stacks them. Stacking
 * comes last because breaking resets _size, on which the stacking builds up the height. Align
 * later shifts the lines sideways, and Draw reads their places back from the layout, so sprites
 * follow the text.
 */
#include "engine/items/text_block.h"

#include <cmath>

#include "engine/items/script_rules.h"
#include "engine/items/svg_image.h"

namespace {

// Half the height of a capital, in ems.
constexpr double BaselineBelowMiddle = 0.36;
constexpr double NoWrap = 1e6;
// A last line that is shorter than this share of the longest looks left behind.
constexpr double ShortestLastLine = 0.4;

QString DrawingOf(const TextMarkup::Span& span) {
    return "icons/" + span.sprite;
}

} // namespace

// The layout's text and the spans both come from _markup, so their positions agree; the argument
// decides wrapping and direction. _markup is declared before _layout and is therefore ready when
// the layout takes its text.
TextBlock::TextBlock(const TextMarkup& markup, const Format& format)
    : _markup(ScriptRules::WithMarks(markup)), _layout(_markup.plain, format.font) {
    // Absolute, so that right-to-left lines start at the left too; Align does the real placing.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(ScriptRules::BreaksWithinWords(markup.plain) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                                    : QTextOption::WordWrap);
    option.setTextDirection(markup.plain.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& span : _markup.spans) ranges.append(RangeOf(span));
    _layout.setFormats(ranges);

    BreakLines(std::min(format.width, NoWrap));
    FillLastLine(format.width);
    StackLines(format.lineSpacing);
}

void TextBlock::BreakLines(double width) {
    // Leaves _size as wide as the widest line and without height. Each call starts the layout
    // over, so FillLastLine can repeat it with other widths.
    _size = {0, 0};
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        _size.setWidth(std::max(_size.width(), line.naturalTextWidth()));
    }
    _layout.endLayout();
}

// Narrows the text until its last line has company, but never so far that it takes another line.
void TextBlock::FillLastLine(double width) {
    const int lines = LineCount();
    const auto endsShort = [&] {
        const QTextLine last = _layout.lineAt(lines - 1);
        // A last line after a forced break stays short, since narrowing cannot bring words down
        // across the break. The index is valid because with two or more lines the last one starts
        // after position 0.
        return _markup.plain.at(last.textStart() - 1) != QChar::LineSeparator &&
               last.naturalTextWidth() < ShortestLastLine * _size.width();
    };
    while (lines > 1 && endsShort()) {
        // One pixel less than the widest line, so that this line has to give up a word.
        const double narrower = _size.width() - 1;
        BreakLines(narrower);
        // One line more, or a word too wide for the try, means it went too far; `width` still
        // holds the last width that worked.
        if (LineCount() > lines || _size.width() > narrower) return BreakLines(width);
        width = narrower;
    }
}

// Lines are spaced by the size of the type and its script alone, so that a tall fallback font does not spread them.
void TextBlock::StackLines(double lineSpacing) {
    const double leading = LineCount() > 1 ? ScriptRules::ExtraLeading(_markup.plain) : 0;
    for (int index = 0; index < LineCount(); ++index) {
        QTextLine line = _layout.lineAt(index);
        double size = 0;
        for (const auto& span : _markup.spans) {
            const bool onLine =
                span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart();
            if (onLine) size = std::max(size, span.style.size);
        }
        // A line that no span touches, such as the empty one after a closing line break, counts as
        // size 1.
        const double em = _layout.font().pixelSize() * (size > 0 ? size : 1);
        // The height so far is the bottom of the line before.
        const double top = _size.height() + (index > 0 ? em * leading : 0);
        // The baseline goes 0.36 em below the middle of the line's box. With an em of 20 and a
        // spacing of 1.5 the box is 30 high and the baseline lies 15 + 7.2 = 22.2 below its top.
        // The ascent is taken off because the position is that of the line's top.
        line.setPosition({0, top + em * (lineSpacing / 2 + BaselineBelowMiddle) - line.ascent()});
        _size.setHeight(top + em * lineSpacing);
    }
}

QTextLayout::FormatRange TextBlock::RangeOf(const TextMarkup::Span& span) const {
    QFont font = _layout.font();
    // Qt accepts no pixel size below 1.
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * span.style.size)));
    // A font that is already heavier than bold keeps its weight.
    if (span.style.bold) font.setWeight(std::max(font.weight(), QFont::Bold));
    font.setItalic(span.style.italic);
    font.setUnderline(span.style.underline);
    font.setStrikeOut(span.style.strikeOut);
    if (!span.sprite.isEmpty()) {
        const double place = QFontMetricsF(font).horizontalAdvance(TextMarkup::SpritePlace);
        // Widens the placeholder character to the sprite's width: if it is 5 wide and the sprite
        // 23, the spacing is 18.
        font.setLetterSpacing(QFont::AbsoluteSpacing, SpriteSize(span).width() - place);
    }
    QTextCharFormat format;
    if (font != _layout.font()) format.setFont(font);
    if (span.style.color.isValid()) format.setForeground(span.style.color);
    return {span.start, span.length, format};
}

QSizeF TextBlock::SpriteSize(const TextMarkup::Span& span) const {
    // A sprite is 1.15 em high unless it is more than four times as wide as high. At 20 pixels the
    // box is 92 by 23, so a drawing of 10 to 1 becomes 92 by 9.2.
    const double height = _layout.font().pixelSize() * span.style.size * 1.15;
    return Svg::NativeSize(DrawingOf(span)).scaled(4 * height, height, Qt::KeepAspectRatio);
}

QRectF TextBlock::Align(double width, Qt::Alignment alignment) {
    const double share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    for (int index = 0; index < _layout.lineCount(); ++index) {
        QTextLine line = _layout.lineAt(index);
        line.setPosition({(width - line.naturalTextWidth()) * share, line.y()});
    }
    return {{(width - _size.width()) * share, 0}, _size};
}

void TextBlock::Draw(QPainter& painter, QPointF origin, const QColor& color) const {
    painter.setPen(color);
    _layout.draw(&painter, origin);
    for (const auto& span : _markup.spans) {
        if (span.sprite.isEmpty()) continue;
        const QTextLine line = _layout.lineForTextPosition(span.start);
        // Halfway between both edges of the placeholder, which holds for either direction of
        // writing.
        const double x = (line.cursorToX(span.start) + line.cursorToX(span.start, QTextLine::Trailing)) / 2;
        QRectF place({}, SpriteSize(span));
        // Centres the sprite on the middle of the capitals, using the same offset from the
        // baseline as StackLines.
        place.moveCenter(origin + QPointF(x, line.y() + line.ascent() -
                                                 BaselineBelowMiddle * _layout.font().pixelSize() * span.style.size));
        const QColor tint = span.style.color.isValid() ? span.style.color : color;
        Svg::Draw(painter, place, DrawingOf(span), span.tinted ? tint : QColor());
    }
}
