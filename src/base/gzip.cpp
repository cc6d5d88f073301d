/*
 * Packs and unpacks gzip data in memory with zlib. Both directions point a stream at the whole
 * input, initialise it, let Drain collect the output chunk by chunk, and then release zlib's
 * state. Data that cannot be unpacked is reported as nothing, while a failed initialisation
 * throws.
 */
#include "base/gzip.h"

#include <array>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Adding 16 makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

z_stream StreamOver(QByteArrayView bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

std::optional<QByteArray> Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, qsizetype maxSize) {
    QByteArray result;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // Input that ends early leaves inflate without progress, and its Z_BUF_ERROR ends the loop. An
    // oversized result stops at most one chunk past the limit.
    while (status == Z_OK && result.size() <= maxSize) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        result.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    if (status != Z_STREAM_END || result.size() > maxSize) return std::nullopt;
    return result;
}

} // namespace

QByteArray Gzip::Compress(QByteArrayView bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const auto result = Drain(stream, deflate, Z_FINISH, std::numeric_limits<qsizetype>::max());
    deflateEnd(&stream);
    return result.value();
}

std::optional<QByteArray> Gzip::Decompress(QByteArrayView bytes, qsizetype maxSize) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    auto result = Drain(stream, inflate, Z_NO_FLUSH, maxSize);
    inflateEnd(&stream);
    return result;
}
