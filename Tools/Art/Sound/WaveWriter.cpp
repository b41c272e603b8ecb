#include "Tools/Art/Sound/WaveWriter.h"

#include "Tools/Art/Sound/Signal.h"

#include <fstream>

namespace Corvane::Art {

namespace {

constexpr int BytesPerSample = 2;

std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string Format() {
    constexpr int uncompressed = 1;
    constexpr int channels = 1;
    return LittleEndian(uncompressed, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * BytesPerSample, 4) + LittleEndian(BytesPerSample, 2) +
           LittleEndian(8 * BytesPerSample, 2);
}

} // namespace

void WriteWave(const std::filesystem::path& path, const Signal& signal) {
    std::string data;
    for (const float sample : signal.samples) {
        data += LittleEndian(static_cast<size_t>(std::lround(sample * INT16_MAX)), BytesPerSample);
    }
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data));
    if (!file.flush()) {
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

} // namespace Corvane::Art
