/*
 * Rounds a signal to 16-bit values, packs them into blocks of four-bit codes and writes a complete
 * RIFF file with one stream expression. The encoder tries codes on copies of the decoder's state
 * and then advances the real one, so its prediction stays in step with playback. The step index
 * carries on from block to block, while the prediction restarts from a true sample at a block's
 * head. Strings serve as byte buffers, and chunks nest by joining them.
 */
#include "Tools/Art/Sound/WaveWriter.h"

#include "Tools/Art/Sound/Signal.h"

#include <array>
#include <fstream>

namespace Corvane::Art {

namespace {

// The sounds are stored as four-bit adaptive differences, a quarter of the size of plain 16-bit samples, in the
// standard form that the game's audio library decodes as it loads.
constexpr int BlockBytes = 512;
constexpr int HeaderBytes = 4;
// The header holds the block's first sample and each of the other 508 bytes holds two, which makes
// 1017.
constexpr int SamplesPerBlock = (BlockBytes - HeaderBytes) * 2 + 1;

// Part of the format: a decoder holds the same two tables, so a changed value here would garble
// playback.
constexpr std::array<int, 89> StepSizes = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> StepChanges = {-1, -1, -1, -1, 2, 4, 6, 8};

std::string LittleEndian(size_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) {
    // The size counts the body alone. RIFF wants chunks padded to even lengths, which the bodies
    // built here already have: 20 bytes, 4, and multiples of 512.
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string Format() {
    constexpr int adaptiveDifferences = 0x11;
    constexpr int channels = 1;
    constexpr int bitsPerSample = 4;
    constexpr int extraBytes = 2;
    return LittleEndian(adaptiveDifferences, 2) + LittleEndian(channels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * BlockBytes / SamplesPerBlock, 4) + LittleEndian(BlockBytes, 2) +
           LittleEndian(bitsPerSample, 2) + LittleEndian(extraBytes, 2) + LittleEndian(SamplesPerBlock, 2);
}

/// What the decoder knows between two samples: it follows the code exactly, so the encoder can too.
struct Decoder {
    int predicted = 0;
    int stepIndex = 0;

    void Apply(int code) {
        const int step = StepSizes[stepIndex];
        // The shifts are done part by part because a decoder rounds that way. With step 7, code 7
        // adds 0 + 7 + 3 + 1 = 11, and the index then rises by 8, to step 16.
        int difference = step >> 3;
        difference += (code & 4) != 0 ? step : 0;
        difference += (code & 2) != 0 ? step >> 1 : 0;
        difference += (code & 1) != 0 ? step >> 2 : 0;
        predicted = std::clamp(predicted + ((code & 8) != 0 ? -difference : difference), INT16_MIN, INT16_MAX);
        stepIndex = std::clamp(stepIndex + StepChanges[code & 7], 0, static_cast<int>(StepSizes.size()) - 1);
    }
};

/// Of the sixteen codes, the one that lands nearest the sample.
int Encode(Decoder& decoder, int sample) {
    int best = 0;
    int bestError = INT32_MAX;
    for (int code = 0; code < 16; ++code) {
        // A trial works on a copy, so rejected codes leave no trace. On a tie the lower code
        // stays.
        Decoder trial = decoder;
        trial.Apply(code);
        if (const int error = std::abs(trial.predicted - sample); error < bestError) {
            best = code;
            bestError = error;
        }
    }
    decoder.Apply(best);
    return best;
}

std::string Compressed(const std::vector<int>& samples) {
    std::string data;
    Decoder decoder;
    for (size_t first = 0; first < samples.size(); first += SamplesPerBlock) {
        // A short last block is padded with its last sample; the fact chunk gives the true length.
        const auto at = [&](size_t index) { return samples[std::min(index, samples.size() - 1)]; };
        // Starting from the exact sample keeps coding errors from crossing into the next block.
        decoder.predicted = at(first);
        data += LittleEndian(static_cast<uint16_t>(decoder.predicted), 2);
        data += static_cast<char>(decoder.stepIndex);
        data += '\0';
        // After the first sample 1016 remain, an even number, so a pair does not straddle two
        // blocks.
        for (size_t index = first + 1; index < first + SamplesPerBlock; index += 2) {
            const int low = Encode(decoder, at(index));
            const int high = Encode(decoder, at(index + 1));
            // The earlier sample goes in the low half of the byte.
            data += static_cast<char>(low | high << 4);
        }
    }
    return data;
}

} // namespace

void WriteWave(const std::filesystem::path& path, const Signal& signal) {
    std::vector<int> samples;
    samples.reserve(signal.samples.size());
    for (const float sample : signal.samples) {
        samples.push_back(static_cast<int>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    // Checked before the stream opens, since opening would empty an existing file.
    if (samples.empty()) {
        throw std::runtime_error(fmt::format("{}: holds no sound", path.string()));
    }
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("fact", LittleEndian(samples.size(), 4)) +
                              Chunk("data", Compressed(samples)));
    // Flushing brings out errors still held in the buffer, and a failed open shows here too.
    if (!file.flush()) {
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

} // namespace Corvane::Art
