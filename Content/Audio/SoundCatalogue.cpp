/*
 * Loads the list of sounds from JSON and supplies the template from which the audio manager is
 * made. The manager's builder receives nothing but the new object, so it finds the sounds through
 * the catalogue of the current run. Voices are a template of their own, which the manager is given
 * along with a maximum count.
 */
#include "Content/Audio/SoundCatalogue.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/JsonReader.h"
#include "Scripts/Sounds/AudioManager.h"

namespace Content {

using namespace Engine;
using namespace Sounds;

namespace {

constexpr int VoiceCount = 24;

AudioSourceObject& BuildVoice(GameObject& object) {
    auto& voice = object.AddComponent<AudioSourceObject>();
    voice.audioSource = object.AddComponent<AudioSource>();
    return voice;
}

AudioManager& BuildAudioManager(GameObject& object) {
    auto& manager = object.AddComponent<AudioManager>();
    manager.maxCount = VoiceCount;
    manager.audioSourceObjectPrefab = Template<AudioSourceObject>("Voice", BuildVoice);
    // This is a pointer into the catalogue and not a copy, so the catalogue must stay alive for as
    // long as the manager uses it.
    manager.soundDataObject = &PerRun<SoundCatalogue>().sounds;
    manager.musicSource = object.CreateChild("Music").AddComponent<AudioSource>();
    // Only the music source has its group and looping set here; the others keep the component's
    // defaults for both.
    manager.musicSource->group = AudioGroup::Music;
    manager.musicSource->loop = true;
    manager.portAmbientSource = object.CreateChild("PortWater").AddComponent<AudioSource>();
    manager.gameAmbientSource = object.CreateChild("GameWater").AddComponent<AudioSource>();
    manager.skirmishSource = object.CreateChild("Skirmish").AddComponent<AudioSource>();
    manager.skirmishSource->spatialBlend = 1.0f;
    return manager;
}

} // namespace

SoundCatalogue::SoundCatalogue() : audioManager("AudioManager", BuildAudioManager) {
    sounds.audioMixer = &AudioMixer::Main();
    for (const JsonReader& entry : JsonReader::Load("Data/Sounds.json")["sounds"].Items()) {
        const auto type = entry.Get<SoundFxType>("type");
        // The enumerator's name also selects the audio takes, so renaming a sound type affects
        // both the JSON entry and its recordings. Of the fields read from the entry, only
        // "isDisabled" has a fallback. Designated initializers must keep the order in which the
        // struct declares its fields.
        sounds.sounds.push_back({.soundType = type,
                                 .is3DSound = entry.Get<bool>("is3D"),
                                 .isDisabled = entry.GetOr("isDisabled", false),
                                 .clips = AudioClip::LoadTakes(EnumName(type)),
                                 .clipVolume = entry.Get<float>("volume")});
    }
}

} // namespace Content
