/*
 * Plays one clip on a reusable voice, from Init until Disable, which comes from its own timer or
 * earlier from outside.
 */
#include "Scripts/Sounds/AudioSourceObject.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"

namespace Sounds {

using namespace Engine;

void AudioSourceObject::Init(const AudioClip& clip, float volume, bool is3DSound, Vector3 position,
                             Callback<AudioSourceObject&> onDisableCallback) {
    _onDisableCallback = std::move(onDisableCallback);
    GetGameObject().SetActive(true);
    GetTransform().SetPosition(position);
    audioSource->spatialBlend = is3DSound ? 1.0f : 0.0f;
    audioSource->clip = &clip;
    audioSource->volume = volume;
    audioSource->Play();
    // A timer left from an earlier clip would cut this one short.
    StopAllRoutines();
    StartRoutine(DisableAfter(clip.length));
}

void AudioSourceObject::Disable() {
    StopAllRoutines();
    if (audioSource) {
        audioSource->Stop();
        audioSource->volume = 0.0f;
        audioSource->clip = nullptr;
    }
    GetGameObject().SetActive(false);
    // The field is emptied before the call, so each Init is answered by at most one callback.
    std::exchange(_onDisableCallback, nullptr)(*this);
}

Routine AudioSourceObject::DisableAfter(float seconds) {
    co_await RealSeconds(seconds);
    Disable();
}

} // namespace Sounds
