#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Sounds/SoundDataObject.h"

namespace Sounds {
class AudioManager;
}

namespace Content {

/// The sounds of Data/Sounds.json, each with the takes that bear its name, and the manager that plays them.
struct SoundCatalogue {
    Sounds::SoundDataObject sounds;
    Engine::Template<Sounds::AudioManager> audioManager;

    SoundCatalogue();
};

} // namespace Content
