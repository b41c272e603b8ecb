#pragma once

#include <filesystem>
#include <span>
#include <vector>

/// Measures sounds as the game plays them: the shipped clips as its audio library decodes them, and the mix that its
/// audio device makes of them. Full scale is 1; levels are in decibels of full scale.
namespace Corvane::Art::Meter {

/// A clip's samples as the game decodes them as it loads, at full scale 1. Throws when the file cannot be read.
std::vector<float> Decode(const std::filesystem::path& file, int& sampleRate);

/// -inf for silence.
float Decibels(float amplitude);

/// What one mono clip is like.
struct Shape {
    float seconds = 0.0f;
    float peak = 0.0f;     ///< dB.
    float loudness = 0.0f; ///< K-weighted and gated over 400 ms blocks, in LUFS.
    int clipped = 0;       ///< Samples at full scale.
    float offset = 0.0f;   ///< The mean, in percent of full scale.
    float attack = 0.0f;   ///< Seconds from the start to the peak of the envelope.
    float ringing = 0.0f;  ///< Seconds until it last comes within 40 dB of its peak.
    float centre = 0.0f;   ///< Hertz: the centre of gravity of its spectrum.
};

Shape MeasureShape(std::span<const float> samples, int sampleRate);

/// How a loop goes on from its last sample to its first.
struct Seam {
    /// The step across it against the loud steps inside (the 99.9th percentile); above 1 it would click.
    float step = 0.0f;
    /// The change of level across it in 50 ms windows, and the 99th percentile of such changes inside. dB.
    float levelChange = 0.0f;
    float usualLevelChange = 0.0f;

    bool Clicks() const;
};

Seam MeasureSeam(std::span<const float> samples, int sampleRate);

/// Loudness of a stretch of stereo frames, left then right, K-weighted and gated as for a clip. LUFS.
float StereoLoudness(std::span<const float> frames, int sampleRate);

/// The loudest 3 s of a stereo stretch. LUFS.
float LoudestMoment(std::span<const float> frames, int sampleRate);

} // namespace Corvane::Art::Meter
