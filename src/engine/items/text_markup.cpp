/*
 * Splits tagged text into plain text and the spans that style it. Parse keeps a stack of styles:
 * an opening tag pushes a changed copy of the top, a closing tag pops it, and each piece of text
 * takes the style on top.
 */
#include "engine/items/text_markup.h"

#include <QRegularExpression>

namespace {

// "#11223380" becomes "#80112233".
QColor ParseColor(const QString& text) {
    // Qt expects the opacity first.
    return QColor(text.size() == 9 && text.startsWith(u'#') ? "#" + text.right(2) + text.mid(1, 6) : text);
}

TextMarkup::Style Opened(TextMarkup::Style style, const QString& tag, const QString& value) {
    style.bold |= tag == "b";
    style.italic |= tag == "i";
    style.underline |= tag == "u";
    style.strikeOut |= tag == "s";
    if (tag == "color") style.color = ParseColor(value);
    // Relative to the label, not to an enclosing size tag. A value that is no number reads as 0
    // and ends up at 0.25.
    if (tag == "size") style.size = std::clamp(value.toDouble() / 100, 0.25, 4.0);
    return style;
}

} // namespace

TextMarkup TextMarkup::Parse(const QString& text) {
    static const QRegularExpression tags(
        R"re(<(?:(?<close>/)?(?<tag>b|i|u|s|color|size)(?:=(?<value>#?\w+)%?)?|br|sprite name="?(?<sprite>\w+)"?(?<tint> tint)? ?)>)re");
    TextMarkup markup;
    // The first style stays on the stack, so back() is valid even after a stray closing tag.
    std::vector<Style> styles(1);
    const auto add = [&](QString piece, const QString& sprite = {}, bool tinted = false) {
        if (piece.isEmpty()) return;
        markup.spans.push_back(
            {static_cast<int>(markup.plain.size()), static_cast<int>(piece.size()), styles.back(), sprite, tinted});
        // Swaps one character for one, so the length stored above still holds.
        markup.plain += piece.replace(u'\n', QChar::LineSeparator);
    };
    qsizetype read = 0;
    for (const auto& match : tags.globalMatch(text)) {
        add(text.mid(read, match.capturedStart() - read));
        read = match.capturedEnd();
        if (match.capturedLength("sprite") > 0) {
            add(SpritePlace, match.captured("sprite"), match.capturedLength("tint") > 0);
        } else if (match.capturedLength("tag") == 0) {
            add("\n");
        } else if (match.capturedLength("close") == 0) {
            styles.push_back(Opened(styles.back(), match.captured("tag"), match.captured("value")));
        } else if (styles.size() > 1) {
            styles.pop_back();
        }
    }
    add(text.mid(read));
    return markup;
}
