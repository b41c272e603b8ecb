/*
 * Stores the sound switch under saveKey as 1 or 0; the default of 1 leaves sound on at first.
 */
#include "Scripts/Sounds/SoundDataObject.h"

#include "Scripts/Saves/Core/SaveService.h"

namespace Sounds {

using namespace Engine;
using Corvane::Saves::SaveService;

bool SoundDataObject::IsSoundDisabled() const {
    return SaveService::LoadInt(saveKey, 1) == 0;
}

void SoundDataObject::SaveValue(bool isOn) const {
    SaveService::SaveInt(saveKey, isOn ? 1 : 0);
}

} // namespace Sounds
