#pragma once

#include <optional>
#include <vector>

#include <QStringView>

// How the settings database keeps a long text: cut into pieces that follow one another, so that a change to a few
// places rewrites only the pieces around them, whatever becomes of the text's length. No cut falls beside a surrogate,
// so that each piece reads the same in UTF-8 alone as within the whole text.
namespace TextPieces {

// A text of more characters than this is kept in pieces. A stretch of more than this is cut into pieces of about half
// as many, so that a piece that grows splits long before it costs much to rewrite.
constexpr qsizetype Longest = 2048;

struct Piece {
    int64_t row = 0;    // Of the stored piece; 0 for one not stored yet.
    int64_t number = 0; // Its place: the pieces of a text follow in rising order of their numbers.
    qsizetype size = 0; // In characters.
};

// The pieces of one text, in order.
struct Pieces {
    std::vector<Piece> pieces;
    qsizetype size = 0; // Of the whole text.
};

// What to store after a change: the pieces [first, first + count), which hold the text from its character `from` on,
// and none of the rows `removed`.
struct Rewrite {
    size_t first = 0;
    size_t count = 0;
    qsizetype from = 0;
    std::vector<int64_t> removed;
};

// The pieces of a text cut anew, none of them stored.
Pieces Cut(QStringView text);

// Makes `stored`, the pieces of a text from which `text` differs only after its first `start` and before its last `end`
// characters, into the pieces of `text`, and says which of them to store. It looks at no more pieces than it must,
// from the nearer end. Nothing, changing nothing, when `text` had better be cut anew, or cannot be such a text.
std::optional<Rewrite> Change(Pieces& stored, QStringView text, qsizetype start, qsizetype end);

} // namespace TextPieces
