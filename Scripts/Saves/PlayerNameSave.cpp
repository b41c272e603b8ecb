/*
 * Stores a new player name and writes the record out at once, so callers need no save call of
 * their own.
 */
#include "Scripts/Saves/PlayerNameSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void PlayerNameSave::DeclareFields(RecordFields& fields) {
    fields("playerName", _playerName);
}

void PlayerNameSave::SetName(std::string name) {
    _playerName = std::move(name);
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
