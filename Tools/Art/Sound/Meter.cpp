/*
 * Decodes clips and measures them: level, loudness, envelope, spectrum and, for loops, the seam.
 * Loudness runs through one chain for mono and stereo: WeightedPower filters the channels and adds
 * their power, WindowPowers averages it over sliding windows, and GatedLoudness leaves out the
 * quiet ones. The functions share no state, and empty input gives zeros or minus infinity instead
 * of an error.
 */
#include "Tools/Art/Sound/Meter.h"

#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

#include <complex>
#include <cstring>
#include <limits>
#include <numbers>
#include <numeric>

namespace Corvane::Art::Meter {

namespace {

// Maps 16-bit samples to -1 up to just under 1.
constexpr float FullScale = 32768.0f;
constexpr double BlockSeconds = 0.4;
constexpr double HopSeconds = 0.1;
constexpr double AbsoluteGate = -70.0;
// Counted from the mean loudness of the blocks that pass the absolute gate.
constexpr double RelativeGate = -10.0;

/// A second-order filter, in direct form.
class Biquad {
public:
    // Dividing by a[0] here spares the division for each sample.
    Biquad(std::array<double, 3> b, std::array<double, 3> a)
        : _b{b[0] / a[0], b[1] / a[0], b[2] / a[0]}, _a{a[1] / a[0], a[2] / a[0]} {}

    // Each call moves the filter on by one sample, so samples must come in order and each channel
    // needs a filter of its own.
    double operator()(double x) {
        const double y = _b[0] * x + _b[1] * _x1 + _b[2] * _x2 - _a[0] * _y1 - _a[1] * _y2;
        _x2 = std::exchange(_x1, x);
        _y2 = std::exchange(_y1, y);
        return y;
    }

private:
    std::array<double, 3> _b;
    std::array<double, 2> _a;
    double _x1 = 0.0, _x2 = 0.0, _y1 = 0.0, _y2 = 0.0;
};

/// The ear's weighting for loudness: a shelf of +4 dB above about 1.7 kHz for the head, then a gentle high pass.
class KWeighting {
public:
    // The coefficients are worked out for the clip's rate, so the curve stays the same in hertz.
    // The rate must be above about 3.4 kHz, twice the shelf's frequency, or the tangent in Shelf
    // turns negative.
    explicit KWeighting(int sampleRate) : _shelf(Shelf(sampleRate)), _highPass(HighPass(sampleRate)) {}

    double operator()(double x) { return _highPass(_shelf(x)); }

private:
    static Biquad Shelf(int sampleRate) {
        constexpr double gain = 3.999843853973347;
        constexpr double frequency = 1681.974450955533;
        constexpr double q = 0.7071752369554196;
        const double k = std::tan(std::numbers::pi * frequency / sampleRate);
        const double high = std::pow(10.0, gain / 20);
        const double band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        // The gain is 1 at zero hertz, where both sets of coefficients sum to 4k², and rises to
        // high, about 1.585 or +4 dB, at half the sample rate.
        return {{high + band * k / q + k * k, 2 * (k * k - high), high - band * k / q + k * k},
                {a0, 2 * (k * k - 1), 1 - k / q + k * k}};
    }

    static Biquad HighPass(int sampleRate) {
        constexpr double frequency = 38.13547087602444;
        constexpr double q = 0.5003270373238773;
        const double k = std::tan(std::numbers::pi * frequency / sampleRate);
        // 1, -2 and 1 sum to zero, so a constant offset adds nothing to the loudness once the
        // filter has settled.
        return {{1.0, -2.0, 1.0}, {1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k}};
    }

    Biquad _shelf;
    Biquad _highPass;
};

/// The K-weighted power of each channel, summed, for each frame.
std::vector<double> WeightedPower(std::span<const float> samples, int channels, int sampleRate) {
    std::vector<KWeighting> weighting(static_cast<size_t>(channels), KWeighting(sampleRate));
    // Samples are interleaved, and an incomplete last frame is dropped. Needs at least one
    // channel.
    std::vector<double> power(samples.size() / static_cast<size_t>(channels));
    for (size_t frame = 0; frame < power.size(); ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            const double value = weighting[static_cast<size_t>(channel)](
                samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]);
            // Added, not averaged: the same signal in two channels reads 3 dB louder than in one.
            power[frame] += value * value;
        }
    }
    return power;
}

double ToLufs(double power) {
    // The constant offsets the weighting's gain near 1 kHz, so a full-scale sine there, with a
    // mean power of 0.5, reads about -3 LUFS in one channel. Silence becomes minus infinity, which
    // no gate lets through.
    return power > 0.0 ? -0.691 + 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

/// The mean power of each window of that length, at every hop.
std::vector<double> WindowPowers(const std::vector<double>& power, size_t window, size_t hop) {
    // Takes each window's sum as the difference of two running totals, so the cost does not grow
    // with the window's length. Both window and hop must be at least 1; a hop of 0 would never
    // end. At 32000 Hz, 1 s cut into 400 ms windows at 100 ms hops gives seven, starting at frames
    // 0 to 19200.
    std::vector<double> windows;
    std::vector<double> sums(power.size() + 1);
    std::partial_sum(power.begin(), power.end(), sums.begin() + 1);
    // The max lets input shorter than a window still yield one.
    for (size_t start = 0; start + window <= std::max(power.size(), window); start += hop) {
        const size_t end = std::min(start + window, power.size());
        // Divides by the whole window even when the input is shorter, as if silence followed. A
        // steady clip of 100 ms thus reads a quarter of its power in a 400 ms window, 6 dB less.
        windows.push_back((sums[end] - sums[start]) / static_cast<double>(window));
    }
    return windows;
}

float GatedLoudness(std::span<const float> samples, int channels, int sampleRate) {
    const std::vector<double> blocks =
        WindowPowers(WeightedPower(samples, channels, sampleRate), static_cast<size_t>(BlockSeconds * sampleRate),
                     static_cast<size_t>(HopSeconds * sampleRate));
    // Averages power and not decibels, over the blocks louder than the gate. When none is, the 0
    // becomes minus infinity in ToLufs.
    const auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (const double block : blocks) {
            if (ToLufs(block) > gate) {
                sum += block;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    // Two passes keep pauses from pulling the result down. With half the blocks at -20 LUFS and
    // half at -50, the first mean is -23, the gate lands at -33, and the second pass gives -20.
    const double relative = ToLufs(gatedMean(AbsoluteGate)) + RelativeGate;
    return static_cast<float>(ToLufs(gatedMean(std::max(relative, AbsoluteGate))));
}

/// The value below which that fraction of them lie.
float Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) {
        return 0.0f;
    }
    // Rounds down, so a fraction below 1 passes over the largest of several values: for 0.99 of 19
    // values the index is 17, the second largest. One freak value therefore does not set the
    // standard.
    const auto at = values.begin() + static_cast<ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    // Reorders the values, which is why they are taken by copy.
    std::ranges::nth_element(values, at);
    return *at;
}

// Transforms in place and without scaling. The count must be a power of two.
void Fft(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    // Puts the values in bit-reversed order, with j counting from the top bit down. Of 8 values, 1
    // swaps with 4 and 3 with 6; the test i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Joins transforms of half the length into whole ones, doubling until one spans all the
    // values.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (size_t start = 0; start < count; start += length) {
            std::complex<double> twiddle = 1.0;
            for (size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
                const std::complex<double> odd = values[start + k + length / 2] * twiddle;
                // The upper half is written first, because it needs the old value of the lower.
                values[start + k + length / 2] = values[start + k] - odd;
                values[start + k] += odd;
            }
        }
    }
}

/// Of the power spectrum, averaged over windows of 2048 samples.
float SpectralCentre(std::span<const float> samples, int sampleRate) {
    constexpr size_t window = 2048;
    // Half the bins are enough, since for real samples the upper half mirrors the lower.
    std::vector<double> power(window / 2);
    std::vector<std::complex<double>> bins(window);
    // Windows overlap by half, so that what one Hann curve fades out the next one fades in. Past
    // the end they are filled with zeros.
    for (size_t start = 0; start < samples.size(); start += window / 2) {
        for (size_t i = 0; i < window; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / window);
            bins[i] = start + i < samples.size() ? hann * samples[start + i] : 0.0;
        }
        Fft(bins);
        for (size_t i = 0; i < power.size(); ++i) {
            power[i] += std::norm(bins[i]);
        }
    }
    double weighted = 0.0;
    double total = 0.0;
    for (size_t i = 0; i < power.size(); ++i) {
        // Bin i stands for i * sampleRate / 2048 Hz, so at 32000 Hz bin 64 is 1000 Hz. The number
        // of windows cancels out in the final ratio, so the sums need no averaging.
        weighted += power[i] * static_cast<double>(i) * sampleRate / window;
        total += power[i];
    }
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

} // namespace

std::vector<float> Decode(const std::filesystem::path& file, int& sampleRate) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 byteCount = 0;
    Engine::AudioClip::StopAtStoredLength();
    if (SDL_LoadWAV(file.c_str(), &format, &data, &byteCount) == nullptr) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
    // Takes ownership before the checks below, so that SDL's buffer is freed when they throw.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16 || format.channels != 1) {
        throw std::runtime_error(fmt::format("{}: not decoded to 16-bit mono", file.string()));
    }
    sampleRate = format.freq;
    std::vector<float> samples(byteCount / sizeof(int16_t));
    for (size_t i = 0; i < samples.size(); ++i) {
        int16_t sample = 0;
        // Copied bytewise, because the buffer is typed as bytes.
        std::memcpy(&sample, data + sizeof(int16_t) * i, sizeof(int16_t));
        samples[i] = static_cast<float>(sample) / FullScale;
    }
    return samples;
}

float Decibels(float amplitude) {
    return amplitude > 0.0f ? 20.0f * std::log10(amplitude) : -std::numeric_limits<float>::infinity();
}

Shape MeasureShape(std::span<const float> samples, int sampleRate) {
    // The highest positive 16-bit sample; the two lowest negative ones count as clipped too.
    constexpr float fullScale = 32767.0f / FullScale;
    constexpr float ringingFloor = 0.01f; // 40 dB down.
    Shape shape;
    if (samples.empty()) {
        return shape;
    }
    shape.seconds = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    float peak = 0.0f;
    double sum = 0.0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        shape.clipped += std::abs(sample) >= fullScale ? 1 : 0;
        sum += sample;
    }
    shape.peak = Decibels(peak);
    shape.offset = static_cast<float>(100.0 * sum / static_cast<double>(samples.size()));
    shape.loudness = GatedLoudness(samples, 1, sampleRate);

    // The envelope in windows of 5 ms.
    const size_t window = static_cast<size_t>(sampleRate) / 200;
    std::vector<float> envelope;
    for (size_t start = 0; start < samples.size(); start += window) {
        float loudest = 0.0f;
        for (size_t i = start; i < std::min(start + window, samples.size()); ++i) {
            loudest = std::max(loudest, std::abs(samples[i]));
        }
        envelope.push_back(loudest);
    }
    const auto loudest = std::ranges::max_element(envelope);
    const auto windowSeconds = static_cast<float>(window) / static_cast<float>(sampleRate);
    // Counts to the start of the loudest window, the first of equals, so the result goes in steps
    // of 5 ms and is 0 for a peak in the first.
    shape.attack = static_cast<float>(loudest - envelope.begin()) * windowSeconds;
    // Searches from the back and always finds something, since the loudest window itself passes.
    const auto last =
        std::find_if(envelope.rbegin(), envelope.rend(), [&](float level) { return level >= *loudest * ringingFloor; });
    // The distance to rend counts the windows up to and including the last loud one: index 5 gives
    // 6 windows, or 30 ms.
    shape.ringing = static_cast<float>(envelope.rend() - last) * windowSeconds;
    shape.centre = SpectralCentre(samples, sampleRate);
    return shape;
}

bool Seam::Clicks() const {
    // Lets a very even loop change a little at the seam: where 0.3 dB is usual inside, 0.8 dB
    // passes and 1.2 dB does not.
    constexpr float leastLevelChange = 1.0f;
    return step > 1.0f || std::abs(levelChange) > std::max(usualLevelChange, leastLevelChange);
}

Seam MeasureSeam(std::span<const float> samples, int sampleRate) {
    Seam seam;
    if (samples.size() < 2) {
        return seam;
    }
    std::vector<float> steps(samples.size() - 1);
    for (size_t i = 1; i < samples.size(); ++i) {
        steps[i - 1] = std::abs(samples[i] - samples[i - 1]);
    }
    const float loudStep = Percentile(steps, 0.999);
    const float across = std::abs(samples.front() - samples.back());
    // A jump of 0.03 where loud steps are 0.04 gives 0.75. With no loud step to compare with, any
    // jump counts as infinite.
    seam.step = loudStep > 0.0f ? across / loudStep : (across > 0.0f ? INFINITY : 0.0f);

    const size_t window = static_cast<size_t>(sampleRate) / 20;
    std::vector<float> levels;
    // Takes whole windows only, so that all levels are averaged over the same length.
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double energy = 0.0;
        for (size_t i = start; i < start + window; ++i) {
            energy += samples[i] * samples[i];
        }
        levels.push_back(Decibels(static_cast<float>(std::sqrt(energy / static_cast<double>(window)))));
    }
    // With fewer than two windows the level changes stay 0, and the step alone decides.
    if (levels.size() >= 2) {
        std::vector<float> changes;
        for (size_t i = 1; i < levels.size(); ++i) {
            changes.push_back(std::abs(levels[i] - levels[i - 1]));
        }
        // Positive when the loop starts again louder than it ended.
        seam.levelChange = levels.front() - levels.back();
        seam.usualLevelChange = Percentile(changes, 0.99);
    }
    return seam;
}

float StereoLoudness(std::span<const float> frames, int sampleRate) {
    return GatedLoudness(frames, 2, sampleRate);
}

// Ungated, unlike StereoLoudness. A stretch shorter than 3 s is measured as if silence followed:
// 1.5 s of steady sound reads 3 dB below its level.
float LoudestMoment(std::span<const float> frames, int sampleRate) {
    constexpr double momentSeconds = 3.0;
    const std::vector<double> moments =
        WindowPowers(WeightedPower(frames, 2, sampleRate), static_cast<size_t>(momentSeconds * sampleRate),
                     static_cast<size_t>(HopSeconds * sampleRate));
    return moments.empty() ? -INFINITY : static_cast<float>(ToLufs(std::ranges::max(moments)));
}

} // namespace Corvane::Art::Meter
