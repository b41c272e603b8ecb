/*
 * Prints measurements in one of two modes. Given a folder, it decodes each take, prints a row for
 * it and fails if any has a fault. Given a recording of the mix, it reads raw stereo floats,
 * prints their levels, and then uses the log of voices beside the recording to tell how loud each
 * sound was heard. Both modes turn a file name back into a sound's name through NameOf, and errors
 * reach main as exceptions.
 */
#include "Engine/Core/AssetFiles.h"
#include "Tools/Art/Sound/Meter.h"
#include "Tools/Art/Sound/Recipes.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Corvane::Art {
namespace {

constexpr std::string_view Usage = R"(Usage: corvane-sound-meter FOLDER
       corvane-sound-meter --mix RECORDING [FROM [TO]]
Measures the sounds as the game decodes them: a row for each take in FOLDER, with its peak, loudness, clipping,
offset, attack, ringing and spectral centre, and the seam of each loop; fails when a take clips, is offset by more
than 0.5 % or has a seam that would click. With --mix, a recording of corvane-drive --record-sound, from FROM to TO
seconds: its peak, loudness and clipping, and how loud each sound was heard in it.
)";

constexpr float MostOffset = 0.5f; // Percent.

std::string NameOf(const std::filesystem::path& take) {
    const std::string stem = take.stem().string();
    // Undoes the numbering of takes: "Sounds/Big_Wave_2.wav" gives "Big_Wave". A stem without an
    // underscore is kept whole, because substr takes npos as no limit.
    return stem.substr(0, stem.rfind('_'));
}

int MeasureFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> takes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") {
            takes.push_back(entry.path());
        }
    }
    // The directory is listed in no set order; sorting keeps the rows the same from run to run.
    std::ranges::sort(takes);
    // Collected while the table is printed and sent to stderr after it, so one bad take neither
    // hides the others nor breaks up the rows.
    std::vector<std::string> faults;
    fmt::print("{:<18}{:>6}{:>8}{:>7}{:>5}{:>7}{:>8}{:>8}{:>8}  seam\n", "take", "s", "peak", "LUFS", "clip", "DC %",
               "attack", "rings", "centre");
    for (const auto& path : takes) {
        int rate = 0;
        const std::vector<float> samples = Meter::Decode(path, rate);
        const Meter::Shape shape = Meter::MeasureShape(samples, rate);
        const std::string take = path.stem().string();
        std::string seamText;
        const Recipe* recipe = FindRecipe(NameOf(path));
        // A file that matches no recipe is still measured, but its seam is not.
        if (recipe != nullptr && recipe->playing == Playing::Looped) {
            const Meter::Seam seam = Meter::MeasureSeam(samples, rate);
            seamText = fmt::format("{:.2f} of a loud step; level {:+.1f} dB (inside: {:.1f} dB)", seam.step,
                                   seam.levelChange, seam.usualLevelChange);
            if (seam.Clicks()) {
                faults.push_back(take + ": the seam would click");
            }
        }
        if (shape.clipped > 0) {
            faults.push_back(fmt::format("{}: {} samples at full scale", take, shape.clipped));
        }
        if (std::abs(shape.offset) > MostOffset) {
            faults.push_back(fmt::format("{}: offset by {:.2f} % of full scale", take, shape.offset));
        }
        fmt::print("{:<18}{:6.2f}{:8.1f}{:7.1f}{:5}{:7.2f}{:6.0f}ms{:7.2f}s{:6.0f}Hz  {}\n", take, shape.seconds,
                   shape.peak, shape.loudness, shape.clipped, shape.offset, shape.attack * 1000, shape.ringing,
                   shape.centre, seamText);
    }
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    // Becomes the exit code of the program, so a script can stop on a fault.
    return faults.empty() ? 0 : 1;
}

std::vector<float> ReadFrames(const std::filesystem::path& file, double from, double to, int rate) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    // The file is bare floats without a header, two to a frame of 8 bytes. An incomplete last
    // frame is not counted.
    const auto frames = static_cast<int64_t>(std::filesystem::file_size(file) / (2 * sizeof(float)));
    // Clamping first to the file and last to no less than first makes a span that is reversed or
    // past the end come out empty instead of negative.
    const int64_t first = std::clamp<int64_t>(std::llround(from * rate), 0, frames);
    const int64_t last = std::clamp<int64_t>(std::llround(to * rate), first, frames);
    std::vector<float> samples(static_cast<size_t>(2 * (last - first)));
    // At 32000 Hz, 2 s in is frame 64000 and byte 512000.
    stream.seekg(static_cast<std::streamoff>(first * 2 * sizeof(float)));
    stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

/// How loud each sound was heard: its clip's loudness at the loudest gain that the game gave it.
void ReportVoices(const std::filesystem::path& log, double from, double to) {
    constexpr float inaudibleGain = 0.01f;
    std::ifstream stream(log);
    std::map<std::string, float> loudnessOfClip;
    std::map<std::string, std::vector<float>> heardBySound;
    double start = 0.0;
    double end = 0.0;
    std::string clip;
    float gain = 0.0f;
    // Each entry is a start, an end, a clip and a gain, parted by white space, so a clip's path
    // must hold none. Reading stops at the first entry that does not fit, and a log that cannot be
    // opened gives a table without rows.
    while (stream >> start >> end >> clip >> gain) {
        // A voice counts if it overlaps the span at all, even when it began before it. The least
        // gain, 0.01, is -40 dB.
        if (end < from || start > to || gain < inaudibleGain) {
            continue;
        }
        // Each clip is decoded and measured once, however often it was played.
        auto [known, isNew] = loudnessOfClip.try_emplace(clip);
        if (isNew) {
            int rate = 0;
            const std::vector<float> samples = Meter::Decode(Engine::AssetFiles::FullPath(clip), rate);
            known->second = Meter::MeasureShape(samples, rate).loudness;
        }
        // A gain shifts loudness by its own decibels: a clip at -20 LUFS with a gain of 0.5 was
        // heard at about -26.
        heardBySound[NameOf(clip)].push_back(known->second + Meter::Decibels(gain));
    }
    fmt::print("{:<16}{:>7}{:>14}{:>13}\n", "sound", "heard", "median LUFS", "most LUFS");
    for (auto& [sound, levels] : heardBySound) {
        std::ranges::sort(levels);
        // No list is empty, since one is created when its first level is added. With an even count
        // the median is the upper of the middle two: the third of four.
        fmt::print("{:<16}{:>7}{:>14.1f}{:>13.1f}\n", sound, levels.size(), levels[levels.size() / 2], levels.back());
    }
}

int MeasureMix(const std::filesystem::path& file, double from, double to) {
    // The recording does not state its rate, so this must match the rate at which it was made;
    // otherwise times and loudness come out wrong.
    constexpr int rate = 32000;
    constexpr float fullScale = 1.0f;
    constexpr float nearFullScale = 0.891f; // -1 dB
    const std::vector<float> frames = ReadFrames(file, from, to, rate);
    // Also keeps the percentage below from dividing by zero.
    if (frames.empty()) {
        throw std::runtime_error(fmt::format("{}: holds nothing from {} s to {} s", file.string(), from, to));
    }
    float peak = 0.0f;
    int64_t clipped = 0;
    int64_t near = 0;
    for (const float sample : frames) {
        peak = std::max(peak, std::abs(sample));
        clipped += std::abs(sample) >= fullScale ? 1 : 0;
        // Includes the samples at full scale. Left and right are counted singly, so the percentage
        // is of samples and not of frames.
        near += std::abs(sample) >= nearFullScale ? 1 : 0;
    }
    const auto seconds = static_cast<double>(frames.size()) / 2 / rate;
    fmt::print("{:.1f} s: peak {:.1f} dB, {} samples at full scale, {} within 1 dB of it ({:.3f} %)\n", seconds,
               Meter::Decibels(peak), clipped, near,
               100.0 * static_cast<double>(near) / static_cast<double>(frames.size()));
    fmt::print("loudness {:.1f} LUFS, loudest 3 s {:.1f} LUFS\n", Meter::StereoLoudness(frames, rate),
               Meter::LoudestMoment(frames, rate));
    // The span ends where the samples read do, because the end asked for may lie far beyond the
    // recording.
    ReportVoices(file.string() + ".voices", from, from + seconds);
    return 0;
}

} // namespace
} // namespace Corvane::Art

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 1 && !arguments[0].starts_with('-')) {
            return Corvane::Art::MeasureFolder(arguments[0]);
        }
        if (arguments.size() >= 2 && arguments.size() <= 4 && arguments[0] == "--mix") {
            // stod throws when the text does not start with a number, which ends in the handler
            // below with exit code 1, not in the usage text.
            const double from = arguments.size() > 2 ? std::stod(arguments[2]) : 0.0;
            // Stands for the end of the recording: ReadFrames clamps it to the file's length.
            const double to = arguments.size() > 3 ? std::stod(arguments[3]) : 1e9;
            return Corvane::Art::MeasureMix(arguments[1], from, to);
        }
        fmt::print(stderr, "{}", Corvane::Art::Usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-sound-meter: {}\n", error.what());
        return 1;
    }
}
