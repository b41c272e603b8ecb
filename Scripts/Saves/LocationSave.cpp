/*
 * Stores the id of the player's current sea, saving only when a call really changes it.
 */
#include "Scripts/Saves/LocationSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void LocationSave::DeclareFields(RecordFields& fields) {
    fields("currentLocationId", _currentLocationId);
}

void LocationSave::SetLocation(int id) {
    // Setting the same id again writes nothing, so the record's revision does not rise without a
    // change.
    if (std::exchange(_currentLocationId, id) != id) {
        SerializationExtensions::Save(*this);
    }
}

void LocationSave::InitializeDefault(int defaultId) {
    if (!IsInitialized()) {
        _currentLocationId = defaultId;
        SerializationExtensions::Save(*this);
    }
}

} // namespace Corvane::Saves
