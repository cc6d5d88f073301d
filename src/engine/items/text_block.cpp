#include "engine/items/text_block.h"

#include <cmath>

#include "engine/items/svg_image.h"

namespace {

// Half the height of a capital, in ems.
constexpr double BaselineBelowMiddle = 0.36;

QString DrawingOf(const TextMarkup::Span& span) {
    return "icons/" + span.sprite;
}

} // namespace

TextBlock::TextBlock(TextMarkup markup, const Format& format)
    : _markup(std::move(markup)), _layout(_markup.plain, format.font) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(_markup.plain.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& span : _markup.spans) ranges.append(RangeOf(span));
    _layout.setFormats(ranges);

    // Lines are spaced by the size of the type alone, so that a tall fallback font does not spread them.
    constexpr double NoWrap = 1e6;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(std::min(format.width, NoWrap));
        double size = 0;
        for (const auto& span : _markup.spans) {
            const bool onLine =
                span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart();
            if (onLine) size = std::max(size, span.style.size);
        }
        const double em = format.font.pixelSize() * (size > 0 ? size : 1);
        const double height = em * format.lineSpacing;
        line.setPosition({0, _size.height() + height / 2 + em * BaselineBelowMiddle - line.ascent()});
        _size = {std::max(_size.width(), line.naturalTextWidth()), _size.height() + height};
    }
    _layout.endLayout();
}

QTextLayout::FormatRange TextBlock::RangeOf(const TextMarkup::Span& span) const {
    QFont font = _layout.font();
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * span.style.size)));
    if (span.style.bold) font.setWeight(std::max(font.weight(), QFont::Bold));
    font.setItalic(span.style.italic);
    font.setUnderline(span.style.underline);
    font.setStrikeOut(span.style.strikeOut);
    if (!span.sprite.isEmpty()) {
        const double place = QFontMetricsF(font).horizontalAdvance(TextMarkup::SpritePlace);
        font.setLetterSpacing(QFont::AbsoluteSpacing, SpriteSize(span).width() - place);
    }
    QTextCharFormat format;
    if (font != _layout.font()) format.setFont(font);
    if (span.style.color.isValid()) format.setForeground(span.style.color);
    return {span.start, span.length, format};
}

QSizeF TextBlock::SpriteSize(const TextMarkup::Span& span) const {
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
        const double x = (line.cursorToX(span.start) + line.cursorToX(span.start, QTextLine::Trailing)) / 2;
        QRectF place({}, SpriteSize(span));
        place.moveCenter(origin + QPointF(x, line.y() + line.ascent() -
                                                 BaselineBelowMiddle * _layout.font().pixelSize() * span.style.size));
        const QColor tint = span.style.color.isValid() ? span.style.color : color;
        Svg::Draw(painter, place, DrawingOf(span), span.tinted ? tint : QColor());
    }
}
