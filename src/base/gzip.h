#pragma once

#include <optional>

#include <QByteArray>

namespace Gzip {

// The same input always gives the same bytes.
QByteArray Compress(QByteArrayView bytes);
// Nothing when the data is damaged, ends early or would grow beyond `maxSize`.
std::optional<QByteArray> Decompress(QByteArrayView bytes, qsizetype maxSize = 64 << 20);

} // namespace Gzip
