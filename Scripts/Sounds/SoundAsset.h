#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Scene/Random.h"

#include <vector>

namespace Engine {
struct AudioClip;
}

namespace Sounds {

/// One of the takes, by chance; null when there is none.
inline const Engine::AudioClip* PickClip(const std::vector<const Engine::AudioClip*>& clips) {
    return clips.empty() ? nullptr : clips[Engine::Random::Index(clips.size())];
}

/// An effect that belongs to a weapon, a unit or a cue rather than to the catalogue.
class SoundAsset final : public Engine::DataAsset {
public:
    std::vector<const Engine::AudioClip*> clips;
    float volume = 1.0f; ///< 0..1.
    bool is3D = true;
    float delay = 0.0f; ///< Real seconds.
    float minIntervalPerSource =
        0.0f; ///< Real seconds. Plays from one source that come faster are queued this far apart.

    const Engine::AudioClip* GetClip() const { return PickClip(clips); }
};

} // namespace Sounds
