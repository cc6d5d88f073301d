#pragma once

#include <vector>

#include <QColor>
#include <QString>

// A text with its tags taken out and kept as styles. The tags are <b>, <i>, <u>, <s>, <color=#RRGGBB[AA]>,
// <size=N%>, each with its closing tag, <br>, and <sprite name=NAME [tint]>. Anything else is plain text.
struct TextMarkup {
    // Stands in the plain text where a sprite goes.
    static constexpr QChar SpritePlace{0xA0};

    struct Style {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        QColor color; // The label's own while not set.
        double size = 1;
    };
    struct Span {
        int start;
        int length;
        Style style;
        QString sprite; // Set when the span is the place of a sprite.
        bool tinted = false;
    };

    static TextMarkup Parse(const QString& text);

    QString plain;
    std::vector<Span> spans;
};
