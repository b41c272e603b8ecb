/*
 * Keeps one record for each sound file, made on first request with its length and the name of its
 * sound, and hands out pointers to it. The records live in a map, whose entries do not move as
 * others are added, so the pointers hold for the run. No samples are kept here: the file is read
 * once to measure it, and decoding is left to the audio device.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Scene/PerRun.h"

#include <SDL_hints.h>

#include <filesystem>

namespace Engine {

namespace {

struct LoadedClips {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, AudioClip, std::less<>> byFile;
};

constexpr int PlainSamples = 1;
constexpr int AdaptiveDifferences = 0x11;

// The last byte is the highest, so 0x44 0xAC gives 0xAC44, or 44100. Reading past the end throws
// out_of_range, which MeasureLength reports as a chunk cut short.
uint32_t ReadLittleEndian(std::string_view bytes, size_t at, int byteCount) {
    uint32_t value = 0;
    for (int i = byteCount - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uint8_t>(bytes.at(at + static_cast<size_t>(i)));
    }
    return value;
}

/// From the file's header alone, so that the clips of a scene cost nothing to decode until they play.
float MeasureLength(std::string_view file) {
    const std::string bytes = AssetFiles::Read(file);
    const auto refuse = [file](std::string_view why) { return DataError(fmt::format("{}: {}", file, why)); };
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw refuse("cannot be read as a WAV file");
    }
    uint32_t encoding = 0;
    uint32_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bitsPerSample = 0;
    uint32_t samplesPerBlock = 0;
    uint32_t blockBytes = 0;
    std::optional<uint32_t> storedSamples;
    std::optional<uint32_t> dataBytes;
    try {
        // The walk ends at the data chunk, so the format and fact chunks count only if they come
        // before it.
        for (size_t at = 12; at + 8 <= bytes.size() && !dataBytes;) {
            const std::string_view tag = std::string_view(bytes).substr(at, 4);
            const uint32_t size = ReadLittleEndian(bytes, at + 4, 4);
            if (tag == "fmt ") {
                encoding = ReadLittleEndian(bytes, at + 8, 2);
                channels = ReadLittleEndian(bytes, at + 10, 2);
                sampleRate = ReadLittleEndian(bytes, at + 12, 4);
                blockBytes = ReadLittleEndian(bytes, at + 20, 2);
                bitsPerSample = ReadLittleEndian(bytes, at + 22, 2);
                // Plain samples may have a format chunk that ends before this field, so it is read
                // for the compressed kind alone.
                samplesPerBlock = encoding == AdaptiveDifferences ? ReadLittleEndian(bytes, at + 26, 2) : 1;
            } else if (tag == "fact") {
                storedSamples = ReadLittleEndian(bytes, at + 8, 4);
            } else if (tag == "data") {
                // A header may claim more bytes than the file holds, so the count is capped at
                // what is there.
                dataBytes = std::min<size_t>(size, bytes.size() - at - 8);
            }
            // Chunks start at even offsets. One of 5 bytes takes 8 for its head, 5 and a filler
            // byte: 14 in all.
            at += 8 + size + size % 2;
        }
    } catch (const std::out_of_range&) {
        throw refuse("a chunk of the WAV file is cut short");
    }
    if ((encoding != PlainSamples && encoding != AdaptiveDifferences) || channels == 0 || sampleRate == 0 ||
        bitsPerSample == 0 || blockBytes == 0 || samplesPerBlock == 0) {
        throw refuse("is not a WAV file of plain samples or of four-bit adaptive differences");
    }
    // A missing fact chunk passes this test, and only a stored count of zero is refused.
    if (!dataBytes || *dataBytes == 0 || storedSamples == 0u) {
        throw refuse("holds no sound");
    }
    // A frame is one sample for each channel. For plain stereo of 16 bits, 176400 bytes in blocks
    // of 4 are 44100 frames, or one second at 44100 Hz. Without a fact chunk, the compressed
    // length counts whole blocks, padding included.
    const uint32_t frames =
        encoding == PlainSamples
            ? *dataBytes / blockBytes
            : storedSamples.value_or(static_cast<uint32_t>(*dataBytes / blockBytes * samplesPerBlock));
    return static_cast<float>(frames) / static_cast<float>(sampleRate);
}

// Only an underscore followed by digits up to the end is cut off. "Coin_2" gives "Coin", while
// "Coin2", "Coin_" and "123" stay as they are.
std::string SoundOf(std::string_view file) {
    const std::string stem = std::filesystem::path(file).stem().string();
    const size_t take = stem.find_last_not_of("0123456789");
    return take != std::string::npos && take + 1 < stem.size() && stem[take] == '_' ? stem.substr(0, take) : stem;
}

} // namespace

void AudioClip::StopAtStoredLength() {
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
}

const AudioClip* AudioClip::Load(std::string_view file) {
    auto& clips = PerRun<LoadedClips>().byFile;
    auto found = clips.find(file);
    if (found == clips.end()) {
        // The length is measured before anything is stored, so a file that throws leaves no record
        // behind.
        found = clips.emplace(file, AudioClip{std::string(file), MeasureLength(file), SoundOf(file)}).first;
    }
    return &found->second;
}

std::vector<const AudioClip*> AudioClip::LoadTakes(std::string_view sound) {
    std::vector<const AudioClip*> takes;
    // The number follows the takes held so far, so the same call names the next file after each
    // push.
    const auto nextFile = [&] { return fmt::format("Sounds/{}_{}.wav", sound, takes.size() + 1); };
    do {
        // The first take is loaded without a check, so that a sound with none throws. A gap ends
        // the list: takes 1, 2 and 4 give two.
        takes.push_back(Load(nextFile()));
    } while (AssetFiles::Exists(nextFile()));
    return takes;
}

} // namespace Engine
