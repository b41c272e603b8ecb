#include "Engine/Core/Gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace Engine::Gzip {
namespace {

// With 16 added, zlib's window bits ask for a gzip header and trailer rather than its own.
constexpr int GzipWindowBits = 15 + 16;
constexpr int MemoryLevel = 9;
constexpr size_t ChunkBytes = 1 << 16;

/// Runs a zlib stream over the whole input, appending what it gives to the output.
template <class Step>
void Stream(z_stream& stream, std::string_view input, std::string& output, Step step) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<char, ChunkBytes> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = step(stream);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // With room to write each time, only input that ended before the stream did leaves zlib stuck.
    if (status != Z_STREAM_END) {
        throw std::runtime_error(stream.msg != nullptr ? stream.msg : "the gzip stream is cut short");
    }
}

} // namespace

std::string Pack(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("cannot start compressing");
    }
    std::string packed;
    try {
        Stream(stream, bytes, packed, [](z_stream& state) { return deflate(&state, Z_FINISH); });
    } catch (...) {
        deflateEnd(&stream);
        throw;
    }
    deflateEnd(&stream);
    return packed;
}

std::string Unpack(std::string_view packed) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::runtime_error("cannot start unpacking");
    }
    std::string bytes;
    try {
        Stream(stream, packed, bytes, [](z_stream& state) { return inflate(&state, Z_NO_FLUSH); });
    } catch (...) {
        inflateEnd(&stream);
        throw;
    }
    inflateEnd(&stream);
    if (stream.avail_in != 0) {
        throw std::runtime_error("bytes follow the end of the gzip stream");
    }
    return bytes;
}

} // namespace Engine::Gzip
