/*
 * Stores only what was started, when, and whether it loops; the rest is worked out from the clock
 * when asked. Nothing has to tick, and a sound that does not loop ends once its length has passed.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

/// What the far ear loses of a sound straight to one side. All of it would be tiring on headphones.
constexpr float StereoWidth = 0.8f;

struct SourceEvents {
    Event<AudioSource&> onAnyStarted;
};

} // namespace

Event<AudioSource&>& AudioSource::OnAnyStarted() {
    return PerRun<SourceEvents>().onAnyStarted;
}

void AudioSource::Play() {
    // Playing while disabled, or without a clip, also ends what was playing before.
    _playing = IsActiveAndEnabled() ? clip : nullptr;
    _isLooping = loop;
    _startTime = Time::RealTime();
    // Raised last, so that handlers find the new clip and start time in place.
    if (_playing != nullptr) {
        OnAnyStarted().Raise(*this);
    }
}

bool AudioSource::IsPlaying() const {
    return _playing != nullptr && (_isLooping || Time::RealTime() - _startTime < _playing->length);
}

float AudioSource::PlaybackTime() const {
    // A looping clip of 2 seconds that started 5 seconds ago is at 1.
    return IsPlaying() ? static_cast<float>(std::fmod(Time::RealTime() - _startTime, _playing->length)) : 0.0f;
}

StereoGain AudioSource::HeardGain() const {
    const float gain = Math::Clamp01(volume) * AudioMixer::Main().GainOf(group);
    const StereoGain placed = PlacedGain();
    return {gain * Math::Lerp(1.0f, placed.left, spatialBlend), gain * Math::Lerp(1.0f, placed.right, spatialBlend)};
}

StereoGain AudioSource::PlacedGain() const {
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener) {
        return {1.0f, 1.0f};
    }
    const Transform& ears = listener->GetTransform();
    const Vector3 offset = GetTransform().Position() - ears.Position();
    const float nearness = 1.0f - Math::InverseLerp(minDistance, maxDistance, offset.Magnitude());
    // Squared, so that it falls off quickly at first: with the default distances, a source at 195
    // has a nearness of 0.5 and a gain of 0.25.
    const float gain = nearness * nearness;
    const float pan = StereoWidth * Vector3::Dot(offset.Normalized(), ears.Right());
    // Only the far ear is turned down. Straight to the right, pan is 0.8, so the left gets 0.2 of
    // the gain and the right all of it.
    return {gain * std::min(1.0f - pan, 1.0f), gain * std::min(1.0f + pan, 1.0f)};
}

} // namespace Engine
