/*
 * Finds an emoji's glyph and follows the offsets in CBLC to the PNG stored for it in CBDT. The
 * constructor loads both tables once, and Picture takes its numbers from them through Read, which
 * throws when an offset runs past the end.
 */
#include "trace/emoji_font.h"

#include <stdexcept>

#include <QtEndian>

namespace packer {
namespace {

template <typename T>
T Read(const QByteArray& table, qsizetype offset) {
    if (offset + qsizetype(sizeof(T)) > table.size()) throw std::runtime_error("the emoji font's tables are damaged");
    return qFromBigEndian<T>(table.constData() + offset);
}

} // namespace

EmojiFont::EmojiFont(const std::filesystem::path& file)
    : _font(QString::fromStdString(file), 16), _locations(_font.fontTable("CBLC")), _bitmaps(_font.fontTable("CBDT")) {
    if (_bitmaps.isEmpty()) throw std::runtime_error(file.string() + " is not a colour bitmap font");
}

QImage EmojiFont::Picture(const std::string& emoji) const {
    constexpr quint32 OffsetArrayOfPngs = 1 << 16 | 17; // Index format 1, image format 17.
    constexpr int MetricsSize = 5;
    // The variation selector would count as a second glyph and fail the test for a single one.
    const QList<quint32> glyphs = _font.glyphIndexesForString(QString::fromStdString(emoji).remove(QChar(0xFE0F)));
    if (glyphs.size() != 1) return {};

    // The record of the first bitmap size starts at byte 8, and only that size is searched.
    const qsizetype ranges = Read<quint32>(_locations, 8), rangeCount = Read<quint32>(_locations, 16);
    for (qsizetype range = ranges; range < ranges + 8 * rangeCount; range += 8) {
        const quint32 first = Read<quint16>(_locations, range), last = Read<quint16>(_locations, range + 2);
        const qsizetype index = ranges + Read<quint32>(_locations, range + 4);
        if (glyphs[0] < first || glyphs[0] > last || Read<quint32>(_locations, index) != OffsetArrayOfPngs) continue;
        // The array holds one 4-byte offset per glyph, so the third glyph of a range has its own
        // at index + 16.
        const qsizetype png = MetricsSize + qsizetype(Read<quint32>(_locations, index + 4)) +
                              Read<quint32>(_locations, index + 8 + 4 * (glyphs[0] - first));
        return QImage::fromData(_bitmaps.mid(png + 4, Read<quint32>(_bitmaps, png)), "PNG");
    }
    return {};
}

} // namespace packer
