#pragma once

#include <QPainter>
#include <QTextLayout>

#include "engine/items/text_markup.h"

// Marked-up text set in lines of one font size.
class TextBlock {
public:
    struct Format {
        QFont font;
        double width; // Where lines wrap; infinite for no wrapping.
        double lineSpacing;
    };

    TextBlock(const TextMarkup& markup, const Format& format);

    // Of the text itself, not of the room that it was given.
    QSizeF Size() const { return _size; }
    int LineCount() const { return _layout.lineCount(); }
    // Places each line within `width` and gives the box around them all.
    QRectF Align(double width, Qt::Alignment alignment);
    void Draw(QPainter& painter, QPointF origin, const QColor& color) const;

private:
    void BreakLines(double width);
    void FillLastLine(double width);
    void StackLines(double lineSpacing);
    QTextLayout::FormatRange RangeOf(const TextMarkup::Span& span) const;
    QSizeF SpriteSize(const TextMarkup::Span& span) const;

    TextMarkup _markup;
    QTextLayout _layout;
    QSizeF _size{0, 0};
};
