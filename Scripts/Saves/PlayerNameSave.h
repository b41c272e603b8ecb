/*
 * Holds a single string, the name, and treats an empty one as no name given.
 */
#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>

namespace Corvane::Saves {

/// What the player is called.
class PlayerNameSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::PlayerName; }
    void DeclareFields(RecordFields& fields) override;

    // The reference shows later changes by SetName; copy the string to keep the old name.
    const std::string& PlayerName() const { return _playerName; }
    bool HasName() const { return !_playerName.empty(); }
    void SetName(std::string name);

private:
    std::string _playerName;
};

} // namespace Corvane::Saves
