#include "store/text_pieces.h"

#include <algorithm>
#include <limits>

namespace TextPieces {
namespace {

// Between the numbers of pieces cut together, so that many can later be put between them.
constexpr int64_t Gap = int64_t{1} << 32;

// A surrogate and its pair convert to UTF-8 only together; one alone converts the same at the end of a piece as
// anywhere else.
bool CutsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// The sizes of the pieces that the characters [from, to) of the text are cut into.
std::vector<qsizetype> Sizes(QStringView text, qsizetype from, qsizetype to) {
    const qsizetype length = to - from;
    const qsizetype count = length > Longest ? (length + Longest / 2 - 1) / (Longest / 2) : qsizetype{length > 0};
    std::vector<qsizetype> sizes;
    for (qsizetype piece = 1, start = from; piece <= count; ++piece) {
        qsizetype end = from + length * piece / count;
        if (end < to && CutsPair(text, end)) ++end;
        if (end > start) sizes.push_back(end - std::exchange(start, end));
    }
    return sizes;
}

// The numbers come from the file, which may hold any, so that the arithmetic on them is done where it cannot
// overflow: the room between two numbers always fits in 64 bits without a sign.
int64_t Beyond(int64_t number, uint64_t by) {
    return static_cast<int64_t>(static_cast<uint64_t>(number) + by);
}

// The step between the numbers of `added` pieces put after the number `after` and before `next` (none: the last
// piece), those after the last as far apart as in a text cut anew where the numbers reach; nothing where they do not
// fit, or where the numbers do not rise.
std::optional<uint64_t> Step(int64_t after, std::optional<int64_t> next, uint64_t added) {
    if (next && *next <= after) return std::nullopt;
    if (added == 0) return 0;
    const uint64_t room =
        static_cast<uint64_t>(next.value_or(std::numeric_limits<int64_t>::max())) - static_cast<uint64_t>(after);
    const uint64_t step = next ? room / (added + 1) : std::min<uint64_t>(Gap, room / (added + 1));
    if (step == 0) return std::nullopt;
    return step;
}

} // namespace

Pieces Cut(QStringView text) {
    Pieces cut{.size = text.size()};
    for (const qsizetype size : Sizes(text, 0, text.size()))
        cut.pieces.push_back({.number = Gap * std::ssize(cut.pieces), .size = size});
    return cut;
}

std::optional<Rewrite> Change(Pieces& stored, QStringView text, qsizetype start, qsizetype end) {
    std::vector<Piece>& pieces = stored.pieces;
    const qsizetype before = stored.size;
    if (pieces.empty() || start < 0 || end < 0 || start + end > std::min(before, text.size())) return std::nullopt;

    // The stored pieces that hold what changed, or the place where something was put in: [first, last], which held
    // [from, to) of the stored text.
    const qsizetype changedTo = before - end;
    size_t first = 0, last = pieces.size() - 1;
    qsizetype from = 0, to = before;
    if (start <= end) {
        while (first < last && from + pieces[first].size <= start) from += pieces[first++].size;
        last = first;
        to = from + pieces[first].size;
        while (last + 1 < pieces.size() && to < changedTo) to += pieces[++last].size;
    } else {
        while (last > 0 && to - pieces[last].size >= changedTo) to -= pieces[last--].size;
        first = last;
        from = to - pieces[last].size;
        while (first > 0 && from > start) from -= pieces[--first].size;
    }
    to += text.size() - before;
    while (first > 0 && CutsPair(text, from)) from -= pieces[--first].size;
    while (last + 1 < pieces.size() && CutsPair(text, to)) to += pieces[++last].size;

    // Their rows hold the stretch cut anew, as far as they go; the rest are removed, or added after them.
    const std::vector<qsizetype> sizes = Sizes(text, from, to);
    const size_t kept = std::min(sizes.size(), last - first + 1);
    const auto added = static_cast<uint64_t>(sizes.size() - kept);
    const int64_t after = pieces[last].number;
    const std::optional<int64_t> next =
        last + 1 < pieces.size() ? std::optional(pieces[last + 1].number) : std::nullopt;
    const std::optional<uint64_t> step = Step(after, next, added);
    if (!step) return std::nullopt; // No numbers left between: the whole text is numbered anew.

    Rewrite rewrite{.first = first, .count = sizes.size(), .from = from};
    for (size_t piece = first + kept; piece <= last; ++piece) rewrite.removed.push_back(pieces[piece].row);
    for (size_t piece = 0; piece < kept; ++piece) pieces[first + piece].size = sizes[piece];
    const auto at = pieces.begin() + static_cast<qsizetype>(first + kept);
    if (added == 0) {
        pieces.erase(at, pieces.begin() + static_cast<qsizetype>(last + 1));
    } else {
        std::vector<Piece> made;
        for (size_t piece = kept; piece < sizes.size(); ++piece)
            made.push_back({0, Beyond(after, *step * (piece - kept + 1)), sizes[piece]});
        pieces.insert(at, made.begin(), made.end());
    }
    stored.size = text.size();
    return rewrite;
}

} // namespace TextPieces
