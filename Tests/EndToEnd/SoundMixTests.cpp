/*
 * Fights a scripted sea battle with the sound going to a file, then judges the mix by three
 * sources: the samples, the list of voices written beside them and the limiter's own counters. The
 * order of calls matters. The recording is named before the base set-up runs, the counters are
 * read while the game still lives, and the files are read only after quitting has closed them.
 */
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tests/Support/TempFolder.h"

#include <fstream>

namespace Tests {
namespace {

using namespace Engine;

/// The game heard through a device that records what the speakers would play, from its first frame.
class SoundMix : public EnemyTest {
protected:
    void SetUp() override {
        options.skipTutorial = true;
        Game().RecordSound(_recording);
        EnemyTest::SetUp();
    }

    /// The samples recorded, left and right in turn.
    std::vector<float> Recorded() const {
        // The file is bare floats with no header, so its size alone gives the count.
        std::vector<float> samples(std::filesystem::file_size(_recording) / sizeof(float));
        std::ifstream(_recording, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size() * sizeof(float)));
        return samples;
    }

    /// How many clips of each sound were heard, by the name of the sound.
    std::map<std::string, int> Heard() const {
        std::map<std::string, int> heard;
        std::ifstream voices(_recording.string() + ".voices");
        double start = 0.0;
        double end = 0.0;
        std::string clip;
        float gain = 0.0f;
        while (voices >> start >> end >> clip >> gain) {
            // The name lies between the first slash and the last underscore: "a/Hit_3" counts as
            // "Hit". A voice with no gain adds nothing, though its name still gets an entry.
            heard[clip.substr(clip.find('/') + 1, clip.rfind('_') - clip.find('/') - 1)] += gain > 0.0f ? 1 : 0;
        }
        return heard;
    }

private:
    // Must stay above the path, whose initialiser uses it: members are built in the order of their
    // declaration.
    TempFolder _folder;
    std::filesystem::path _recording = _folder / "mix.raw";
};

TEST_F(SoundMix, ABattleOfFiveShipsNeverClipsAndKeepsTheLimiterForItsRarePeaks) {
    constexpr double battleSeconds = 60.0;
    constexpr double mostTurnedDown = 0.01; // Of the time.
    Player().unitEntity->SetInvulnerable(true);
    auto& home = AddHome(OpenWater, R"("returnRadius": 300, "waypoints": [[50, -130], [40, -150]])");
    std::vector<Ref<Enemy>> foes;
    for (const auto& [id, offset] : {std::pair{"raider_tartane", Vector3{40.0f, 0.0f, 0.0f}},
                                     {"raider_tartane", Vector3{-40.0f, 0.0f, 0.0f}},
                                     {"ambush_brigantine", Vector3{0.0f, 0.0f, 60.0f}},
                                     {"hunter_tartane", Vector3{-30.0f, 0.0f, -50.0f}},
                                     {"ram_tartane", Vector3{0.0f, 0.0f, -65.0f}}}) {
        foes.emplace_back(Spawn(id, OpenWater + offset, home));
    }
    // Forty rounds of 1.5 s make up the 60 s.
    for (double time = 0.0; time < battleSeconds; time += 1.5) {
        Play("stick 0.6 0.4\nwait 1\nrelease\nwait 0.5");
    }
    for (const Ref<Enemy>& foe : foes) {
        // A foe may have been sunk in the battle already, so only those still active are sunk
        // here.
        if (foe && foe->GetGameObject().IsActiveInHierarchy()) {
            Sink(*foe);
            Game().Wait(0.3);
        }
    }
    Game().Wait(3.0);
    const Limiter::Activity limiter = Game().Audio()->LimiterActivity();
    Game().Quit(); // Which closes the recording.

    // Not const, because the lookups below insert a zero for a sound that was never played; it
    // then fails its expectation by name.
    std::map<std::string, int> heard = Heard();
    for (const char* sound : {"Music", "CannonShot", "Hit", "WaterSplash", "Destroy"}) {
        EXPECT_GT(heard[sound], 0) << sound << " was never heard";
    }
    EXPECT_GE(heard["CannonShot"], 20) << "a real battle";

    const std::vector<float> samples = Recorded();
    // Two samples make one stereo frame, hence the factor of 2.
    ASSERT_GT(samples.size(), 2 * static_cast<size_t>(battleSeconds * AudioDevice::SampleRate));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 1.0f);
    EXPECT_GT(std::max(-lowest, highest), 0.25f) << "a battle is loud";

    // A peak of 2.0, twice full scale, would be reported as about 6 dB.
    EXPECT_EQ(limiter.framesOverFullScale, 0)
        << "the sounds together reached " << 20 * std::log10(limiter.loudestPeak) << " dB";
    // Measured against all the limiter's frames: in 100 s of sound it may turn down for less than
    // one.
    EXPECT_LT(static_cast<double>(limiter.framesTurnedDown), mostTurnedDown * static_cast<double>(limiter.frames));
}

} // namespace
} // namespace Tests
