#pragma once

#include "Scripts/Saves/Core/CloudAwareSave.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/ShipSaveData.h"

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Saves {

/// The ships that the player owns, in the order they were got, and which of them sails.
class ShipsSave final : public CloudAwareSave {
public:
    std::string_view Key() const override { return SavesKeys::OwnedShips; }
    void DeclareFields(RecordFields& fields) override;

    /// Cloud data or a revert replaced the ships.
    static Engine::Event<>& OnShipsUpdated();
    void RaiseUpdateEvent() override { OnShipsUpdated().Raise(); }

    const EntryList<ShipSaveData>& OwnedShips() const { return _ownedShips; }
    const std::string& SelectedID() const { return _selectedID; }

    /// None when the selection names no owned ship.
    std::shared_ptr<ShipSaveData> GetSelectedShipData() const;

    /// The first ship of this model, or none.
    std::shared_ptr<ShipSaveData> TryGetShipByID(std::string_view modelId) const;

    /// An unarmed ship with every stat at level 0, which is not yet owned.
    static std::shared_ptr<ShipSaveData> CreateNewShip(const Ship::Data::ShipModel& shipModel);

    /// Updates the owned ship of the same GUID; any other becomes owned, and selected.
    void Add(const std::shared_ptr<ShipSaveData>& ship);
    void Select(std::string guid);
    void ClearAll();

    /// Takes a weapon item off the first ship that carries it, and answers whether one did.
    bool RemoveWeaponByGUID(std::string guid);

private:
    std::string _selectedID;
    EntryList<ShipSaveData> _ownedShips;
};

} // namespace Corvane::Saves
