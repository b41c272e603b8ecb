/*
 * Writes made-up signals with WriteWave, loads them back through SDL and checks that the length is
 * unchanged, the noise low and the file small. Decoded calls StopAtStoredLength before
 * SDL_LoadWAV, then turns the 16-bit samples into floats. SignalToNoise compares those with the
 * source, index by index.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/RandomStream.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Art/Sound/Signal.h"
#include "Tools/Art/Sound/WaveWriter.h"

#include <SDL.h>

namespace Corvane::Art {
namespace {

using Engine::RandomStream;

/// The samples that the game's audio library makes of a file, at full scale 1.
std::vector<float> Decoded(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 byteCount = 0;
    Engine::AudioClip::StopAtStoredLength();
    if (SDL_LoadWAV(path.c_str(), &format, &data, &byteCount) == nullptr) {
        // This records the failure without ending the test; the empty list then fails the caller's
        // length check.
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    EXPECT_EQ(format.freq, SampleRate);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.format, AUDIO_S16);
    // Two bytes make one sample, which holds for the 16-bit, one-channel format expected above.
    std::vector<float> samples(byteCount / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        int16_t sample = 0;
        // Copying the bytes avoids reading them through a pointer of another type or alignment.
        std::memcpy(&sample, data + 2 * i, 2);
        samples[i] = static_cast<float>(sample) / INT16_MAX;
    }
    // SDL allocated the buffer, so SDL must free it, and only after the samples are copied out.
    SDL_FreeWAV(data);
    return samples;
}

/// Decibels of the signal over what the coding changed.
float SignalToNoise(const std::vector<float>& original, const std::vector<float>& decoded) {
    double signal = 0.0;
    double noise = 0.0;
    // The decoded list must be at least as long as the original; the test asserts equal lengths
    // before it calls this.
    for (size_t i = 0; i < original.size(); ++i) {
        signal += original[i] * original[i];
        noise += (decoded[i] - original[i]) * (decoded[i] - original[i]);
    }
    // The floor on the noise keeps a perfect copy from dividing by zero. A result of 30 means
    // noise with a thousandth of the signal's energy, 18 about a sixty-third.
    return static_cast<float>(10.0 * std::log10(signal / std::max(noise, 1e-12)));
}

TEST(WaveFile, DecodesToEverySampleClosely) {
    const Tests::TempFolder folder;
    // A fixed seed gives the drum the same noise on every run.
    RandomStream random(5);
    const auto make = [](float seconds, auto sampleAt) {
        Signal signal(seconds);
        for (size_t i = 0; i < signal.samples.size(); ++i) {
            signal.samples[i] = sampleAt(Signal::ToSeconds(i));
        }
        return signal;
    };
    constexpr float tau = 6.2831853f;
    const std::tuple<const char*, Signal, float> cases[] = {
        // Lengths that fill no block, one block exactly, and many blocks with a part of one over.
        {"a click", make(0.0001f, [](float) { return 0.5f; }), 30},
        {"a quiet hum", make(1017.0f / SampleRate, [&](float t) { return 0.05f * std::sin(tau * 110 * t); }), 30},
        {"a loud chord",
         make(1.3f, [&](float t) { return 0.5f * std::sin(tau * 220 * t) + 0.4f * std::sin(tau * 331 * t); }), 30},
        {"a struck drum",
         make(0.7f,
              [&](float t) {
                  return std::exp(-8 * t) * (0.9f * std::sin(tau * 60 * t) + 0.1f * random.Range(-1.0f, 1.0f));
              }),
         18},
    };
    for (const auto& [name, signal, leastDecibels] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = folder / fmt::format("{}.wav", name);
        WriteWave(path, signal);
        const std::vector<float> decoded = Decoded(path);
        ASSERT_EQ(decoded.size(), signal.samples.size()) << "the length of a looped sound must be kept to the sample";
        EXPECT_GT(SignalToNoise(signal.samples, decoded), leastDecibels);
        // For 1017 samples the limit is 508 + 600 + 512 = 1620 bytes, which plain 16-bit samples,
        // at 2034 bytes, would exceed.
        EXPECT_LT(std::filesystem::file_size(path), signal.samples.size() / 2 + 600 + 512)
            << "four bits a sample, and at most a block of padding";
    }
}

} // namespace
} // namespace Corvane::Art
