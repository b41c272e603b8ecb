#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

namespace Corvane::Saves {

/// Which sea the player is in.
class LocationSave final : public ISavable {
public:
    static constexpr int NoLocation = -1;

    std::string_view Key() const override { return SavesKeys::Location; }
    void DeclareFields(RecordFields& fields) override;

    int CurrentLocationId() const { return _currentLocationId; }
    bool IsInitialized() const { return _currentLocationId != NoLocation; }
    void SetLocation(int id);

    /// Only while no location has been set.
    void InitializeDefault(int defaultId);

private:
    int _currentLocationId = NoLocation;
};

} // namespace Corvane::Saves
