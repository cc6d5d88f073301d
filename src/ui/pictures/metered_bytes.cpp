/*
 * Serves a byte array up to a limit that Allow raises.
 */
#include "ui/pictures/metered_bytes.h"

#include <cstring>

MeteredBytes::MeteredBytes(QByteArray bytes) : _bytes(std::move(bytes)) {
    // Without QIODevice's own buffer, nothing is read ahead of the reader's requests.
    open(ReadOnly | Unbuffered);
}

void MeteredBytes::Allow(qint64 more) {
    _allowed = std::min(_bytes.size(), _allowed + more);
}

qint64 MeteredBytes::readData(char* data, qint64 most) {
    // With 100 allowed and 80 read, a request for 50 gets 20.
    const qint64 count = std::min(most, _allowed - _read);
    std::memcpy(data, _bytes.constData() + _read, count);
    _read += count;
    return count;
}
