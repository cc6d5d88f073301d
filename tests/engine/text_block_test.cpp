/*
 * Measures laid-out text to check where lines break in several scripts, what happens to a phrase
 * wider than its line, and where a sign lands among Arabic words. The wrapping tests compare sizes
 * alone, so they rest on SizeOf using the same font and line spacing for each measurement.
 */
#include "engine/items/text_block.h"

#include "engine/items/script_rules.h"

namespace {

// The default width is far beyond the length of these texts, so without a width they break at
// explicit newlines alone.
QSizeF SizeOf(const QString& text, double width = 10'000) {
    QFont font({"Inter", "Noto Sans CJK JP"});
    font.setPixelSize(40);
    return TextBlock(TextMarkup::Parse(text), {font, width, 1.25}).Size();
}

TEST(TextBlock, LinesBreakBetweenPhrasesAndLeaveNoWordBehind) {
    // Each text is set a little narrower than it is long, and must break at the bar.
    for (const QString lines : {"그림을 모두 |완성했습니다", "たての数字は|読みましょう", "新しい|コレクション",
                                "ปริศนาภาพ|ประจำ", "Solve every puzzle |of the day"}) {
        const QString text = QString(lines).remove(u'|');
        // A space before the bar goes too, since it would widen the expected first line.
        const QSizeF expected = SizeOf(QString(lines).replace(" |", "|").replace(u'|', u'\n'));
        const QSizeF wrapped = SizeOf(text, SizeOf(text).width() - 10);
        EXPECT_NEAR(wrapped.width(), expected.width(), 1) << qPrintable(lines);
        EXPECT_EQ(wrapped.height(), expected.height()) << qPrintable(lines);
    }
}

TEST(TextBlock, APhraseThatIsLongerThanALineIsBrokenButAGermanWordIsNot) {
    EXPECT_LE(SizeOf("ありがとうございました", 200).width(), 200);
    EXPECT_GT(SizeOf("Nutzungsbedingungen", 200).width(), 200) << "its label shrinks it instead";
}

TEST(TextBlock, ASignStaysLeftOfItsNumberAmongArabicWords) {
    const TextMarkup marked = ScriptRules::WithMarks(TextMarkup::Parse("متابعة <b>+15</b> <sprite name=coin>"));
    QTextLayout layout(marked.plain, QFont("Inter"));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const auto middleOf = [&](QChar letter) {
        const int at = static_cast<int>(marked.plain.indexOf(letter));
        // Averaging both edges gives the middle of the letter whichever way its run is read.
        return (line.cursorToX(at) + line.cursorToX(at, QTextLine::Trailing)) / 2;
    };
    EXPECT_LT(middleOf(u'+'), middleOf(u'1'));
    EXPECT_LT(middleOf(u'1'), middleOf(u'ت'));
    EXPECT_EQ(marked.plain.at(marked.spans.back().start), TextMarkup::SpritePlace);
}

} // namespace
