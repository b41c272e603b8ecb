/*
 * Checks when the audio manager starts sounds, how it reuses its voices and how its loops fade.
 * The fixture listens to AudioSource's start event, and Hear runs some requests, lets two seconds
 * pass and returns the start frames counted from the requests. At 60 frames a second that covers
 * sounds held back for up to 120 frames.
 */
#include "Content/Audio/SoundCatalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Tests/EndToEnd/GameTest.h"

namespace Tests {

using namespace Engine;
using namespace Sounds;
using testing::ElementsAre;

namespace {

class AudioManagerTest : public GameTest, public Object {
protected:
    AudioManagerTest() {
        Play("load Empty\nwait 1");
        audio = Resolve<AudioManager>();
        AudioSource::OnAnyStarted().Add(this, [this] { startFrames.push_back(Time::FrameCount() - firstFrame); });
    }

    /// The frames, from now, in which sounds start.
    std::vector<int64_t> Hear(const std::function<void()>& play) {
        startFrames.clear();
        firstFrame = Time::FrameCount();
        play();
        Play("wait 2");
        return startFrames;
    }

    Ref<AudioManager> audio;
    std::vector<int64_t> startFrames;
    int64_t firstFrame = 0;
};

// Intervals in seconds need not end exactly on a frame, so the next one is accepted too.
auto About(int frame) {
    return testing::AllOf(testing::Ge(frame), testing::Le(frame + 1));
}

TEST_F(AudioManagerTest, BurstsAreThinnedOrQueued) {
    const Transform& ship = GameObject::Create("Ship").GetTransform();
    const Transform& other = GameObject::Create("Other").GetTransform();
    EXPECT_THAT(
        Hear([&] {
            // Four requests make three starts: one is dropped, and one comes about three frames
            // late.
            for (const auto type : {SoundFxType::Coin, SoundFxType::Coin, SoundFxType::Gem, SoundFxType::CannonShot}) {
                audio->PlayFxSound(type);
            }
        }),
        ElementsAre(0, 0, About(3)));
    EXPECT_THAT(Hear([&] {
                    for (const Transform* source : {&ship, &ship, &ship, &other}) {
                        audio->PlayFxSound(SoundFxType::WaterSplash, Vector3::Zero, source);
                    }
                }),
                ElementsAre(About(3), About(3), 6, 8));

    // With half a second between shots of one source, the ship's three start at about frames 0, 30
    // and 60, while the other source plays at once. The asset is passed by address and must
    // outlive the queued shots.
    SoundAsset shot;
    shot.clips = AudioClip::LoadTakes("LongShot");
    shot.minIntervalPerSource = 0.5f;
    EXPECT_THAT(Hear([&] {
                    for (const Transform* source : {&ship, &ship, &ship, &other}) {
                        audio->PlaySound(&shot, Vector3::Zero, source);
                    }
                }),
                ElementsAre(0, 0, About(30), About(60)));
}

TEST_F(AudioManagerTest, VoicesAreUsedAgain) {
    const auto playMany = [&] {
        for (int count = 0; count < 40; ++count) {
            audio->PlayFxSound(SoundFxType::Pickup);
        }
    };
    EXPECT_EQ(Hear(playMany).size(), 40);
    // The manager's children are its voices. By the second burst the first has had two seconds to
    // end, so no voice may be added.
    const int voices = audio->GetTransform().ChildCount();
    EXPECT_EQ(Hear(playMany).size(), 40);
    EXPECT_EQ(audio->GetTransform().ChildCount(), voices);
}

TEST_F(AudioManagerTest, LoopsFadeEvenWhileTheGameIsPaused) {
    // The game's time stands still from here, so the fades must run on unscaled time to finish.
    Time::SetTimeScale(0.0f);
    audio->PlayAmbient();
    audio->SetShipSpeed(6.0f, 5.0f);
    audio->StartSkirmishSound(Vector3::Zero);
    Play("wait 0.6");
    EXPECT_EQ(audio->portAmbientSource->volume, 0.0f);
    EXPECT_EQ(audio->gameAmbientSource->volume, 1.0f);
    EXPECT_TRUE(audio->skirmishSource->IsPlaying());
    audio->StopAmbient();
    audio->StopSkirmishSound();
    Play("wait 0.6");
    EXPECT_FALSE(audio->gameAmbientSource->IsPlaying() || audio->skirmishSource->IsPlaying());
    EXPECT_TRUE(audio->musicSource->IsPlaying());
}

TEST_F(AudioManagerTest, SoundsThatAreMissingOrHaveNoClipAreSkipped) {
    auto& catalogue = PerRun<Content::SoundCatalogue>();
    // Relabelling the entry leaves no sound for PortWater, while the next two keep an entry
    // without clips. This must happen before Instantiate, so that the new manager meets the
    // altered catalogue.
    catalogue.sounds.sounds[static_cast<size_t>(SoundFxType::PortWater)].soundType = SoundFxType::Hit;
    catalogue.sounds.sounds[static_cast<size_t>(SoundFxType::GameWater)].clips.clear();
    catalogue.sounds.sounds[static_cast<size_t>(SoundFxType::Ram)].clips.clear();
    AudioManager& sparse = catalogue.audioManager.Instantiate();
    Game().Step();
    EXPECT_THAT(Hear([&] {
                    sparse.PlayAmbient();
                    sparse.SetShipSpeed(6.0f, 5.0f);
                    sparse.PlayFxSound(SoundFxType::Ram);
                }),
                testing::IsEmpty());
}

TEST_F(AudioManagerTest, TheSwitchSilencesAllButTheWater) {
    audio->soundDataObject->SaveValue(false);
    // Both starts belong to PlayAmbient, whose port and game loops go on with the switch off.
    EXPECT_THAT(Hear([&] {
                    audio->PlayFxSound(SoundFxType::Hit);
                    audio->StartSkirmishSound(Vector3::Zero);
                    audio->PlayAmbient();
                }),
                ElementsAre(0, 0));
}

} // namespace

} // namespace Tests
