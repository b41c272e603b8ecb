/*
 * Measures every take of every sound recipe as decoded from its file, then checks the meter itself
 * on generated tones whose faults are known. The first test is only as good as the second: a meter
 * deaf to clicks or offsets would let bad sounds pass.
 */
#include "Engine/Core/AssetFiles.h"
#include "Tools/Art/Sound/Meter.h"
#include "Tools/Art/Sound/Recipes.h"

#include <numbers>

namespace Corvane::Art {
namespace {

constexpr float MostOffset = 0.5f; // Percent of full scale.

TEST(ShippedSounds, AsDecodedNoneClipsOrIsOffsetAndNoLoopClicksWhereItsEndsMeet) {
    constexpr float quietestLoudness = -36.0f; // LUFS.
    constexpr float silentEnd = 0.01f;
    size_t takeCount = 0;
    for (const Recipe& recipe : Recipes()) {
        // Takes are numbered from 1 in the file names, and takeCount runs on across recipes for
        // the comparison with the folder.
        for (int take = 1; take <= recipe.takes; ++take, ++takeCount) {
            const std::string file = fmt::format("Sounds/{}_{}.wav", recipe.name, take);
            SCOPED_TRACE(file);
            int rate = 0;
            const std::vector<float> samples = Meter::Decode(Engine::AssetFiles::FullPath(file), rate);
            ASSERT_GT(samples.size(), 1000u);
            const Meter::Shape shape = Meter::MeasureShape(samples, rate);
            EXPECT_EQ(shape.clipped, 0);
            EXPECT_LT(shape.peak, -1.0f) << "room for the resampling of a phone's output";
            EXPECT_LT(std::abs(shape.offset), MostOffset);
            EXPECT_GT(shape.loudness, quietestLoudness);
            // A loop may be loud at its ends as long as they join, while a sound played once has
            // to start and stop near silence or it would click.
            if (recipe.playing == Playing::Looped) {
                const Meter::Seam seam = Meter::MeasureSeam(samples, rate);
                EXPECT_FALSE(seam.Clicks()) << seam.step << " of a loud step, level " << seam.levelChange << " dB";
            } else {
                EXPECT_LT(std::abs(samples.front()), silentEnd);
                EXPECT_LT(std::abs(samples.back()), silentEnd);
            }
        }
    }
    // Each expected file was decoded above, so a higher number here means a leftover file.
    EXPECT_EQ(Engine::AssetFiles::List("Sounds").size(), takeCount) << "a take that no recipe makes";
}

TEST(ShippedSounds, TheMeterHearsAClickAClipAndAnOffset) {
    constexpr int rate = 32000;
    const auto tone = [](float cycles, float amplitude, float offset) {
        // The tone lasts one second, so cycles is also its frequency in hertz.
        std::vector<float> samples(rate);
        for (size_t i = 0; i < samples.size(); ++i) {
            const double phase = 2 * std::numbers::pi * cycles * static_cast<double>(i) / rate;
            samples[i] = static_cast<float>(amplitude * std::sin(phase) + offset);
        }
        return samples;
    };
    EXPECT_FALSE(Meter::MeasureSeam(tone(440.0f, 0.5f, 0.0f), rate).Clicks()) << "whole cycles";
    // The extra quarter cycle ends the tone near 0.5, and the loop jumps from there back to 0.
    EXPECT_TRUE(Meter::MeasureSeam(tone(440.25f, 0.5f, 0.0f), rate).Clicks()) << "cut at a crest";

    const Meter::Shape loud = Meter::MeasureShape(tone(440.0f, 1.2f, 0.0f), rate);
    EXPECT_GT(loud.clipped, 0);
    const Meter::Shape offset = Meter::MeasureShape(tone(440.0f, 0.3f, 0.01f), rate);
    EXPECT_EQ(offset.clipped, 0);
    // Offsets are in percent, so 0.01 of full scale reads as 1.0, twice what MostOffset allows.
    EXPECT_NEAR(offset.offset, 1.0f, 0.01f);
    EXPECT_NEAR(offset.loudness, -14.0f, 0.5f) << "a sine at -13.5 dB RMS, in one channel, low in the ear's weighting";
}

} // namespace
} // namespace Corvane::Art
