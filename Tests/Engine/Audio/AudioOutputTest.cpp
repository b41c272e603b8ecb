/*
 * Checks what leaves the mixer by letting SDL's disk driver write the output to a file, then
 * measuring the loudest sample in a stretch of it. The fixture chooses the driver through the
 * environment, so a test opens its AudioDevice after that. Game frames advance by call, while the
 * file grows in real time.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Tests/Support/EngineTest.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace Tests {
namespace {

using namespace Engine;

template <class Sample>
std::vector<Sample> SamplesIn(std::string_view bytes) {
    // Copied instead of cast in place, because the bytes need not be aligned for Sample. A
    // remainder is dropped: 10 bytes give two floats.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    std::ranges::copy(bytes.substr(0, samples.size() * sizeof(Sample)), reinterpret_cast<char*>(samples.data()));
    return samples;
}

/// Runs the real device, with a file in place of the speakers.
class AudioOutputTest : public EngineTest {
protected:
    AudioOutputTest() {
        // SDL reads these when audio starts, so they must be set before a test builds its device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _recording.c_str(), 1);
    }

    ~AudioOutputTest() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(_recording);
    }

    static AudioSource& Play(const AudioClip* clip, bool loop = false) {
        auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        source.Play();
        return source;
    }

    /// The peak of the next quarter of a second that the device writes, after letting as much go by if asked.
    float RecordPeak(bool letSettle = false) const {
        // 8,000 frames of two float channels: 64,000 bytes.
        constexpr size_t stretch = 8000 * 2 * sizeof(float);
        const size_t start = std::filesystem::file_size(_recording) + (letSettle ? stretch : 0);
        // Needs an open device, as nothing else makes the file grow and ends the loop.
        while (std::filesystem::file_size(_recording) < start + stretch) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::string bytes(stretch, '\0');
        std::ifstream(_recording, std::ios::binary).seekg(start).read(bytes.data(), stretch);
        const auto [lowest, highest] = std::ranges::minmax(SamplesIn<float>(bytes));
        // The lowest sample is negated so that a swing to either side counts.
        return std::max(-lowest, highest);
    }

private:
    std::filesystem::path _recording = fmt::format("{}corvane-sound-{}.raw", testing::TempDir(), getpid());
};

TEST_F(AudioOutputTest, MoreCannonsThanChannelsDoNotClipNorEndALoop) {
    AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    AudioSource& water = Play(AudioClip::LoadTakes("GameWater")[0], true);
    // Takes of one sound that start together are heard as one, so each volley is of many sounds.
    for (int volley = 0; volley < 15; ++volley) {
        for (const char* sound : {"CannonShot", "LongShot", "FireShot", "MortarShot", "GrapeshotShot", "MultiShot"}) {
            for (const AudioClip* shot : AudioClip::LoadTakes(sound)) {
                Play(shot);
            }
        }
        RunFrames(2);
    }
    const float battle = RecordPeak();
    EXPECT_GT(battle, 0.1f);
    EXPECT_LT(battle, 0.9f);

    // The shots have died away by now, so what is heard is the loop, which must have kept its
    // channel through the volleys.
    RunSeconds(3.0);
    EXPECT_NE(RecordPeak(true), 0.0f);

    Runtime::SetPaused(true);
    RunFrames();
    EXPECT_EQ(RecordPeak(true), 0.0f);

    // Resumed before the loop is stopped, so that the silence comes from Stop and not from the
    // pause.
    Runtime::SetPaused(false);
    water.Stop();
    RunFrames();
    EXPECT_EQ(RecordPeak(true), 0.0f);
}

TEST_F(AudioOutputTest, WithoutADeviceSourcesStillPlay) {
    // Replaces the fixture's choice with a driver that does not exist, so the device cannot open.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    AudioDevice device;
    const AudioSource& shot = Play(AudioClip::LoadTakes("CannonShot")[0]);
    RunFrames(5);
    EXPECT_TRUE(shot.IsPlaying());
    EXPECT_EQ(log.TakeInfos("No sound device"), 1u);
}

} // namespace
} // namespace Tests
