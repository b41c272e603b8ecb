#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class AudioSource;
struct AudioClip;
} // namespace Engine

namespace Sounds {

/// A pooled voice for one effect. It switches itself off when its clip ends.
class AudioSourceObject final : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;

    void Init(const Engine::AudioClip& clip, float volume, bool is3DSound, Engine::Vector3 position,
              Engine::Callback<AudioSourceObject&> onDisableCallback);
    void Disable();

private:
    Engine::Routine DisableAfter(float seconds);

    Engine::Callback<AudioSourceObject&> _onDisableCallback;
};

} // namespace Sounds
