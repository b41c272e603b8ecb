#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// How loud something is in each speaker, 0..1.
struct StereoGain {
    float left = 0.0f;
    float right = 0.0f;

    float Louder() const { return left > right ? left : right; }
};

/// Plays one clip at a time from its object's place. Playback is kept on the engine's clock, in real time, and is the
/// same with or without an AudioDevice to make it heard. Disabling the source stops it.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr; ///< Read by Play, like `loop`; the fields after those act at once.
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.0f;       ///< 0..1.
    float spatialBlend = 0.0f; ///< 0 is flat; 1 is placed in the world.

    /// A placed sound is at full volume this near the listener, which takes in what a high camera sees below it.
    float minDistance = 70.0f;
    float maxDistance = 320.0f; ///< It has faded to nothing here.

    /// From the beginning. Without a clip, or while disabled or inactive, nothing plays.
    void Play();
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const;

    /// Seconds into the clip; 0 when not playing.
    float PlaybackTime() const;

    /// With the volume, the group's volume and the place taken into account.
    StereoGain HeardGain() const;

    /// Raised when any source starts.
    static Event<AudioSource&>& OnAnyStarted();

private:
    void OnDisable() override { Stop(); }

    StereoGain PlacedGain() const;

    const AudioClip* _playing = nullptr;
    bool _isLooping = false;
    double _startTime = 0.0;
};

} // namespace Engine
