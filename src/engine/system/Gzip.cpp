/*
 * Packs and unpacks whole gzip streams in memory: the two public functions differ only in how they
 * set up the z_stream, and one shared loop runs either zlib step to the end.
 */
#include "engine/system/Gzip.h"

#include "engine/core/Errors.h"

#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Gzip {
namespace {

/// The largest window, with the gzip header in place of zlib's own.
constexpr int WindowBits = MAX_WBITS + 16;
constexpr std::size_t MaxOutput = 256 << 20;

std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    // Z_BUF_ERROR with a full block only means that its 16384 bytes ran out, so another round
    // follows; with room left, the input is cut short and the loop ends.
    while ((status == Z_OK || (status == Z_BUF_ERROR && stream.avail_out == 0)) && output.size() < MaxOutput) {
        char block[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        status = step(&stream, Z_FINISH);
        output.append(block, sizeof block - stream.avail_out);
    }
    // Before the throw, so that zlib's own memory is freed for a damaged stream as well.
    end(&stream);
    if (status != Z_STREAM_END) {
        throw DataError("The gzip stream is damaged.");
    }
    return output;
}

} // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits, 8, Z_DEFAULT_STRATEGY);
    return Pump(stream, bytes, deflate, deflateEnd);
}

std::string Decompress(std::string_view bytes) {
    z_stream stream{};
    inflateInit2(&stream, WindowBits);
    return Pump(stream, bytes, inflate, inflateEnd);
}

} // namespace Engine::Gzip
