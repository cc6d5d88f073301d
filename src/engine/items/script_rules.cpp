/*
 * Decides from the scripts of the characters where a line must not break, whether words may be
 * broken and how much room lines need. WithMarks copies the text span by span, adding invisible
 * characters and moving the spans to match. A single kana makes the whole text count as Japanese;
 * otherwise the Korean rule is tried.
 */
#include "engine/items/script_rules.h"

#include <algorithm>

namespace {

constexpr QChar WordJoiner{0x2060};
constexpr QChar LeftToRightMark{0x200E};
constexpr QChar LongVowel{u'ー'};
constexpr QChar ObjectParticle{u'を'};

bool Uses(const QString& text, std::initializer_list<QChar::Script> scripts) {
    return std::ranges::any_of(text, [&](QChar letter) { return std::ranges::count(scripts, letter.script()) > 0; });
}

bool IsJapanese(const QString& text) {
    return Uses(text, {QChar::Script_Hiragana, QChar::Script_Katakana});
}

// A phrase is a word in kanji or katakana and the endings and particles, in hiragana, that follow it.
bool InOnePhrase(QChar before, QChar letter) {
    // A break may always follow the object particle: 本を読む is joined as 本を and 読む.
    if (!before.isLetterOrNumber() || before == ObjectParticle) return false;
    // The long vowel mark has no script of its own, so it counts as katakana and holds the
    // katakana after it.
    const QChar::Script script = before == LongVowel ? QChar::Script_Katakana : before.script();
    return letter.script() == QChar::Script_Hiragana || letter.script() == script || before.isDigit();
}

bool InOneKoreanWord(QChar before, QChar letter) {
    return !before.isSpace() && !letter.isSpace() &&
           (before.script() == QChar::Script_Hangul || letter.script() == QChar::Script_Hangul);
}

bool StartsSignedNumber(QStringView text) {
    return text.size() > 1 && (text[0] == u'+' || text[0] == u'×') && text[1].isDigit();
}

} // namespace

TextMarkup ScriptRules::WithMarks(const TextMarkup& markup) {
    const QString& text = markup.plain;
    const bool japanese = IsJapanese(text);
    const bool rightToLeft = text.isRightToLeft();
    TextMarkup marked;
    for (TextMarkup::Span span : markup.spans) {
        const int start = static_cast<int>(marked.plain.size());
        for (int at = span.start; at < span.start + span.length; ++at) {
            // Read from the whole text, so a word that runs across two spans stays joined. The
            // space assumed before the first character keeps a joiner from opening the text.
            const QChar before = at > 0 ? text[at - 1] : u' ';
            if (span.sprite.isEmpty() && (japanese ? InOnePhrase(before, text[at]) : InOneKoreanWord(before, text[at])))
                marked.plain += WordJoiner;
            if (rightToLeft && StartsSignedNumber(QStringView(text).mid(at))) marked.plain += LeftToRightMark;
            marked.plain += text[at];
        }
        // A mark belongs to the span of the character it precedes. One Korean word in two spans of
        // two letters becomes spans of length 3 and 4, the second starting at 3.
        span.start = start;
        span.length = static_cast<int>(marked.plain.size()) - start;
        marked.spans.push_back(std::move(span));
    }
    return marked;
}

bool ScriptRules::BreaksWithinWords(const QString& text) {
    return IsJapanese(text) || Uses(text, {QChar::Script_Hangul});
}

double ScriptRules::ExtraLeading(const QString& text) {
    if (Uses(text, {QChar::Script_Arabic, QChar::Script_Devanagari, QChar::Script_Thai})) return 0.22;
    return BreaksWithinWords(text) || Uses(text, {QChar::Script_Han}) ? 0.12 : 0;
}
