/*
 * Decodes the binary records of levels and textures into a palette with indexes or into an image.
 * Both decoders first pass the record through ReadHead, which proves that the announced name,
 * palette and cells lie within the record. The pointer arithmetic after it depends on that check.
 */
#include "content/picture_records.h"

#include <algorithm>
#include <cstring>

#include "base/format.h"
#include "content/package_format.h"

namespace {

constexpr int BytesPerColor = 4;
constexpr int BytesPerPixel = 3;

// The record's head, provided that it describes a picture and that all it announces is there.
std::optional<PMData> ReadHead(const QByteArray& record, int nameSize, int bytesPerCell) {
    PMData head;
    constexpr qint64 headSize = sizeof head;
    if (record.size() < headSize) return std::nullopt;
    std::memcpy(&head, record.constData(), sizeof head);
    if (head.width > PMData::MaxSide || head.height > PMData::MaxSide) return std::nullopt;
    // A texture of 20 by 30 must announce 20 * 30 * 3 = 1800 bytes. Refusing 0 also guarantees at
    // least one cell to the code that follows.
    const qint64 dataSize = qint64{head.width} * head.height * bytesPerCell;
    if (dataSize == 0 || dataSize != head.dataSize) return std::nullopt;
    if (record.size() < headSize + nameSize + head.paletteSize + dataSize) return std::nullopt;
    return head;
}

const std::uint8_t* Body(const QByteArray& record) {
    return reinterpret_cast<const std::uint8_t*>(record.constData()) + sizeof(PMData);
}

Color32 UnpackArgb(QRgb argb) {
    return Color32::FromQColor(QColor::fromRgba(argb));
}

} // namespace

QString PMLevelData::ToString() const {
    return Format("[PMLevelData '{0}' size: {1}x{2} Indexes: {3} Palette: {4}]", Name, Width, Height,
                  ColorIndexes.size(), Palette.size());
}

std::optional<PMLevelData> DecodeLevelRecord(const QByteArray& record) {
    const std::optional<PMData> head = ReadHead(record, PMData::NameSize, 1);
    if (!head) return std::nullopt;
    const char* name = record.constData() + sizeof(PMData);
    const std::uint8_t* palette = Body(record) + PMData::NameSize;
    const std::uint8_t* indexes = palette + head->paletteSize;

    PMLevelData level;
    level.Width = head->width;
    level.Height = head->height;
    // A name that fills all 64 bytes has no closing zero, so the search for one is bounded.
    level.Name = QString::fromUtf8(name, qstrnlen(name, PMData::NameSize));
    // Blue, green, red, alpha read as a little-endian word is 0xAARRGGBB, the layout of QRgb.
    // Bytes too few for a whole colour are skipped: a palette of 10 bytes gives 2 colours.
    for (const std::uint8_t* bgra = palette; indexes - bgra >= BytesPerColor; bgra += BytesPerColor)
        level.Palette.push_back(UnpackArgb(qFromLittleEndian<QRgb>(bgra)));
    level.ColorIndexes.assign(indexes, indexes + head->dataSize);
    // The maximum needs a non-empty list, which ReadHead has ensured. An empty palette fails here
    // for any index.
    if (std::ranges::max(level.ColorIndexes) >= level.Palette.size()) return std::nullopt;
    return level;
}

QImage DecodeTextureRecord(const QByteArray& record) {
    const std::optional<PMData> head = ReadHead(record, 0, BytesPerPixel);
    if (!head || head->paletteSize != 0) return {};
    // The line length is given because rows are packed: 5 pixels take 15 bytes, where QImage would
    // otherwise assume lines aligned to 4 bytes.
    const QImage borrowed(Body(record), head->width, head->height, head->width * BytesPerPixel, QImage::Format_RGB888);
    // The conversion is what gives the image pixels of its own.
    return borrowed.convertToFormat(QImage::Format_RGB32).mirrored();
}
