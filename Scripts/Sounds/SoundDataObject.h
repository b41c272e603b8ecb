#pragma once

#include "Scripts/Sounds/SoundAsset.h"
#include "Scripts/Sounds/SoundFxType.h"

namespace Engine {
class AudioMixer;
}

namespace Sounds {

/// The catalogue of the sounds that are played by kind, and the switch that silences them all.
class SoundDataObject final : public Engine::DataAsset {
public:
    struct Sound {
        SoundFxType soundType = SoundFxType::Music;
        bool is3DSound = false;
        bool isDisabled = true;
        std::vector<const Engine::AudioClip*> clips;
        float clipVolume = 1.0f; ///< 0..1.

        const Engine::AudioClip* GetAudioClip() const { return PickClip(clips); }
    };

    std::string saveKey = "audio-value";
    Engine::AudioMixer* audioMixer = nullptr;
    std::vector<Sound> sounds;

    const std::vector<Sound>& SoundList() const { return sounds; }

    bool IsSoundDisabled() const;
    void SaveValue(bool isOn) const;
};

} // namespace Sounds
