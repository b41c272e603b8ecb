/*
 * Covers a source without a sound device: how long it plays, how loud each ear hears it and how
 * its clips are loaded. Loudness is read from HeardGain, which brings together the source's
 * volume, its mixer group and its place relative to the listener. Broken WAV files are built byte
 * by byte to see that each error names its file.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/DataError.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/TempFolder.h"

#include <fstream>

namespace Tests {
namespace {

using namespace Engine;

class AudioSourceTest : public EngineTest {
protected:
    // A clip of one second by declaration, with no file behind it, so playback times can be read
    // as fractions of its length.
    AudioClip second{"Second", 1.0f};
    AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInRealTimeOrLoopsUntilDeactivated) {
    // With game time at a standstill, any progress must come from real time.
    Time::SetTimeScale(0.0f);
    source.clip = &second;
    source.Play();
    RunSeconds(0.9);
    EXPECT_NEAR(source.PlaybackTime(), 0.9f, 0.02f);
    // 0.9 + 0.2 = 1.1 s, just past the end of the clip.
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    // Two whole rounds and a half: 2.5 s leaves the playback time at 0.5.
    RunSeconds(2.5);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.02f);

    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Play on an inactive object must have no effect.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsHeardByItsPlaceRelativeToTheListener) {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AudioListener>();
    // Turned half round, the camera has its right towards negative x, so a source at x 950 is 50
    // units to its right and is fainter in the left ear.
    camera.GetTransform().SetPositionAndRotation({1000, 0, 0}, Quaternion::Euler({0, 180, 0}));

    const struct {
        const char* what;
        Vector3 position;
        float blend;
        StereoGain heard;
    } cases[] = {
        {"below", {1000, -60, 0}, 1, {1, 1}},
        {"on the turned camera's right", {950, 0, 0}, 1, {0.2f, 1}},
        {"halfway out", {1000, 0, 195}, 1, {0.25f, 0.25f}},
        {"out of earshot", {0, 0, 0}, 1, {0, 0}},
        {"flat", {0, 0, 0}, 0, {1, 1}},
    };
    // Distance counts only as far as the blend lets it: at the origin, 1,000 units away, a blend
    // of 1 gives silence and a blend of 0 full gain.
    for (const auto& [what, position, blend, heard] : cases) {
        source.GetTransform().SetPosition(position);
        source.spatialBlend = blend;
        EXPECT_NEAR(source.HeardGain().left, heard.left, 1e-3f) << what;
        EXPECT_NEAR(source.HeardGain().right, heard.right, 1e-3f) << what;
    }

    source.spatialBlend = 1.0f;
    // The source is still at the origin, silent a moment ago at this blend. With no active
    // listener to measure from, it is heard in full.
    camera.SetActive(false);
    EXPECT_EQ(source.HeardGain().left, 1.0f);
}

TEST_F(AudioSourceTest, FollowsTheVolumeOfItsOwnGroup) {
    AudioMixer::Main().SetFloat("EffectVolume", -20.0f);
    AudioMixer::Main().SetFloat("MusicVolume", -80.0f);
    source.volume = 0.5f;
    // -20 dB is a factor of 0.1, and half volume makes it 0.05.
    EXPECT_NEAR(source.HeardGain().left, 0.05f, 1e-5f);
    source.group = AudioGroup::Music;
    // By the decibel formula -80 would leave 0.0001, so the bottom of the range has to be treated
    // as true silence.
    EXPECT_EQ(source.HeardGain().left, 0.0f);
    EXPECT_THROW(AudioMixer::Main().SetFloat("Volume", 0.0f), std::invalid_argument);
}

TEST_F(AudioSourceTest, ClipsLoadWithAllTheirTakesAndAnUnknownOneIsAnError) {
    const auto takes = AudioClip::LoadTakes("CannonShot");
    ASSERT_GT(takes.size(), 1u);
    // The same pointer is expected, so both ways of loading must share one clip per file.
    EXPECT_EQ(takes[1], AudioClip::Load("Sounds/CannonShot_2.wav"));
    EXPECT_FLOAT_EQ(AudioClip::LoadTakes("Skirmish")[0]->length, 5.0f);
    EXPECT_THROW(AudioClip::LoadTakes("Foghorn"), DataError);
}

TEST_F(AudioSourceTest, AClipThatIsNoSoundIsAnErrorThatNamesItsFile) {
    const TempFolder folder;
    // Lays out a RIFF chunk: a four-letter tag, the size in four bytes, then the body. The size is
    // copied as it lies in memory, which suits the format on a little-endian machine.
    const auto chunk = [](std::string_view tag, std::string body) {
        const auto size = static_cast<uint32_t>(body.size());
        return std::string(tag) + std::string(reinterpret_cast<const char*>(&size), 4) + body;
    };
    // The length is given because the literal contains zero bytes, at the first of which the
    // string would otherwise end.
    const std::string riff("RIFF\x10\x00\x00\x00WAVE", 12);
    const std::string plainFormat("\x01\x00\x01\x00\x00\x7d\x00\x00\x00\xfa\x00\x00\x02\x00\x10\x00", 16);
    const std::pair<const char*, std::string> cases[] = {
        {"not a WAV file", "ID3 and then some"},
        {"a format cut short", riff + chunk("fmt ", "\x01\x00")},
        {"no samples", riff + chunk("fmt ", plainFormat) + chunk("data", "")},
        {"no format", riff + chunk("data", "abcd")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = folder / fmt::format("{}.wav", name);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Load opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_THAT([&] { AudioClip::Load(path); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(path)));
    }
    const std::string fine = folder / "fine.wav";
    std::ofstream(fine, std::ios::binary)
        << riff + chunk("fmt ", plainFormat) + chunk("data", std::string(32000, '\0'));
    EXPECT_FLOAT_EQ(AudioClip::Load(fine)->length, 0.5f) << "a second is 64,000 bytes of 16-bit samples at 32 kHz";
}

} // namespace
} // namespace Tests
