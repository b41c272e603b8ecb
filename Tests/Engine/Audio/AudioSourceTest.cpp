#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/DataError.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using namespace Engine;

class AudioSourceTest : public EngineTest {
protected:
    AudioClip second{"Second", 1.0f};
    AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInRealTimeOrLoopsUntilDeactivated) {
    Time::SetTimeScale(0.0f);
    source.clip = &second;
    source.Play();
    RunSeconds(0.9);
    EXPECT_NEAR(source.PlaybackTime(), 0.9f, 0.02f);
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(2.5);
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.02f);

    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsHeardByItsPlaceRelativeToTheListener) {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AudioListener>();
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
    for (const auto& [what, position, blend, heard] : cases) {
        source.GetTransform().SetPosition(position);
        source.spatialBlend = blend;
        EXPECT_NEAR(source.HeardGain().left, heard.left, 1e-3f) << what;
        EXPECT_NEAR(source.HeardGain().right, heard.right, 1e-3f) << what;
    }

    source.spatialBlend = 1.0f;
    camera.SetActive(false);
    EXPECT_EQ(source.HeardGain().left, 1.0f);
}

TEST_F(AudioSourceTest, FollowsTheVolumeOfItsOwnGroup) {
    AudioMixer::Main().SetFloat("EffectVolume", -20.0f);
    AudioMixer::Main().SetFloat("MusicVolume", -80.0f);
    source.volume = 0.5f;
    EXPECT_NEAR(source.HeardGain().left, 0.05f, 1e-5f);
    source.group = AudioGroup::Music;
    EXPECT_EQ(source.HeardGain().left, 0.0f);
    EXPECT_THROW(AudioMixer::Main().SetFloat("Volume", 0.0f), std::invalid_argument);
}

TEST_F(AudioSourceTest, ClipsLoadWithAllTheirTakesAndAnUnknownOneIsAnError) {
    const auto takes = AudioClip::LoadTakes("CannonShot");
    ASSERT_GT(takes.size(), 1u);
    EXPECT_EQ(takes[1], AudioClip::Load("Sounds/CannonShot_2.wav"));
    EXPECT_FLOAT_EQ(AudioClip::LoadTakes("Skirmish")[0]->length, 5.0f);
    EXPECT_THROW(AudioClip::LoadTakes("Foghorn"), DataError);
}

} // namespace
} // namespace Tests
