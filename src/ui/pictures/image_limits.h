#pragma once

#include <QImageReader>

// The most that one image or animation may take once decoded. A small file can claim any size.
inline constexpr qint64 MaxDecodedBytes = 64 << 20;

// The bytes of one decoded frame, judged from the header; 0 when the data is no image or the frame is too large.
inline qint64 DecodedFrameBytes(const QImageReader& reader) {
    const QSize size = reader.size();
    const qint64 pixels = size.isEmpty() ? 0 : qint64{size.width()} * size.height();
    return pixels <= MaxDecodedBytes / 4 ? pixels * 4 : 0;
}
