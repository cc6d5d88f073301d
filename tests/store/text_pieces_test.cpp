#include "store/text_pieces.h"

#include <map>
#include <random>

namespace {

using TextPieces::Longest;

// What the database would hold: the text of each row, and the pieces in order.
struct StoredPieces {
    TextPieces::Pieces cut;
    std::vector<TextPieces::Piece>& pieces = cut.pieces;
    std::map<int64_t, QString> rows;
    int64_t nextRow = 1;

    void CutAnew(QStringView text) {
        rows.clear();
        cut = TextPieces::Cut(text);
        Store(text, {.count = pieces.size()});
    }
    void Store(QStringView text, const TextPieces::Rewrite& rewrite) {
        for (const int64_t row : rewrite.removed) EXPECT_EQ(rows.erase(row), 1u);
        qsizetype at = rewrite.from;
        for (size_t index = rewrite.first; index < rewrite.first + rewrite.count; ++index) {
            TextPieces::Piece& piece = pieces[index];
            if (piece.row == 0) piece.row = nextRow++;
            rows[piece.row] = text.sliced(at, piece.size).toString();
            at += piece.size;
        }
    }
    // Each piece is converted alone, as the database does.
    QByteArray Utf8() const {
        QByteArray bytes;
        for (const auto& piece : pieces) bytes += rows.at(piece.row).toUtf8();
        return bytes;
    }
    void ExpectToHold(const QString& text) const {
        QString joined;
        for (size_t index = 0; index < pieces.size(); ++index) {
            const auto& piece = pieces[index];
            EXPECT_EQ(rows.at(piece.row).size(), piece.size);
            EXPECT_LE(piece.size, Longest);
            if (index > 0) {
                EXPECT_LT(pieces[index - 1].number, piece.number);
            }
            joined += rows.at(piece.row);
        }
        EXPECT_EQ(rows.size(), pieces.size());
        EXPECT_EQ(cut.size, text.size());
        EXPECT_EQ(joined, text);
        EXPECT_EQ(Utf8(), text.toUtf8());
    }
};

TEST(TextPieces, ACutTextIsInPiecesThatEachReadAsWithinTheWhole) {
    const QString pairs = QString("😀").repeated(3000);
    const std::pair<const char*, QString> texts[] = {
        {"letters", QString(10'000, u'a')},
        {"pairs at every cut", pairs},
        {"pairs after one letter", 'x' + pairs},
        {"short", "abc"},
        {"empty", ""},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        StoredPieces stored;
        stored.CutAnew(text);
        stored.ExpectToHold(text);
        // Nor a mass of rows.
        for (const auto& piece : stored.pieces) EXPECT_GE(piece.size, std::min(text.size(), Longest / 4));
    }
}

// Random edits of a long text of letters, letters of several bytes, pairs of surrogates and halves of pairs; some
// saves follow several edits, some grow the text in one place until its pieces there run out of numbers.
TEST(TextPieces, AChangeRewritesOnlyThePiecesAroundItAndTheyHoldTheNewText) {
    std::mt19937 chance(20261229);
    const QString alphabet = QString("abcé€😀") + QChar(0xD83D) + QChar(0xDE00);
    const auto letters = [&](qsizetype count) {
        QString made;
        for (qsizetype letter = 0; letter < count; ++letter)
            made += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(chance)];
        return made;
    };
    QString text = letters(40'000);
    StoredPieces stored;
    stored.CutAnew(text);
    std::map<bool, int> cutAnew; // By whether the text grew in one place.
    for (int save = 0; save < 400; ++save) {
        SCOPED_TRACE(save);
        const bool inOnePlace = save >= 300;
        const auto upTo = [&](qsizetype most) { return std::uniform_int_distribution<qsizetype>(0, most)(chance); };
        qsizetype start = text.size(), end = text.size();
        for (int edit = std::uniform_int_distribution(1, 3)(chance); edit > 0; --edit) {
            const qsizetype position = inOnePlace ? text.size() / 2 : upTo(text.size());
            const qsizetype removed = inOnePlace ? 0 : std::min(text.size() - position, upTo(save % 50 ? 1000 : 5000));
            const QString inserted = letters(upTo(save % 7 ? 1000 : 5000));
            start = std::min(start, position);
            end = std::min(end, text.size() - position - removed);
            text.replace(position, removed, inserted);
        }
        const std::vector<TextPieces::Piece> before = stored.pieces;
        const auto rewrite = TextPieces::Change(stored.cut, text, start, end);
        if (!rewrite) {
            EXPECT_EQ(stored.pieces.size(), before.size());
            ++cutAnew[inOnePlace];
            stored.CutAnew(text);
        } else {
            stored.Store(text, *rewrite);
            qsizetype rewritten = 0;
            for (size_t index = rewrite->first; index < rewrite->first + rewrite->count; ++index)
                rewritten += stored.pieces[index].size;
            EXPECT_LE(rewrite->from, start);
            EXPECT_LE(rewritten, text.size() - start - end + 2 * Longest + 2);
        }
        stored.ExpectToHold(text);
        if (testing::Test::HasFailure()) return;
    }
    // Only growth in one place wears out the numbers between two pieces.
    EXPECT_EQ(cutAnew[false], 0);
    EXPECT_GE(cutAnew[true], 1);
}

// An edit on one side of a cut can pair a surrogate with one alone on the other side; the two then go in one piece.
TEST(TextPieces, ASurrogatePairedAcrossACutIsKeptWithItsPair) {
    const QChar high(0xD83D), low(0xDE00);
    for (const bool endOfAPiece : {true, false}) {
        SCOPED_TRACE(endOfAPiece);
        QString text(5000, u'a');
        const qsizetype cut = TextPieces::Cut(text).pieces.front().size;
        // The half alone beside the cut, and the edit that gives it its pair.
        const qsizetype alone = endOfAPiece ? cut : cut - 1;
        const qsizetype edited = endOfAPiece ? cut - 1 : cut;
        text[alone] = endOfAPiece ? low : high;
        StoredPieces stored;
        stored.CutAnew(text);
        text[edited] = endOfAPiece ? high : low;
        const auto rewrite = TextPieces::Change(stored.cut, text, edited, text.size() - edited - 1);
        ASSERT_TRUE(rewrite);
        stored.Store(text, *rewrite);
        stored.ExpectToHold(text);
    }
}

TEST(TextPieces, AChangeThatCannotBeOfTheStoredTextChangesNothing) {
    TextPieces::Pieces stored = TextPieces::Cut(QString(5000, u'a'));
    const auto before = stored.pieces.size();
    for (const auto& [start, end] : {std::pair{3000, 2500}, {-1, 0}, {0, -1}, {4500, 0}}) {
        EXPECT_FALSE(TextPieces::Change(stored, QString(4000, u'b'), start, end));
        EXPECT_EQ(stored.pieces.size(), before);
        EXPECT_EQ(stored.size, 5000);
    }
    TextPieces::Pieces none;
    EXPECT_FALSE(TextPieces::Change(none, QString(4000, u'b'), 0, 0));
}

} // namespace
