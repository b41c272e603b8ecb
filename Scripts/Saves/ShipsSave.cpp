/*
 * Keeps the owned ships and the GUID of the selected one as separate facts, joined when
 * GetSelectedShipData looks the GUID up. A new ship goes from CreateNewShip, which saves nothing,
 * to Add, which owns, selects and saves it. The methods that change the ships here save without
 * raising OnShipsUpdated.
 */
#include "Scripts/Saves/ShipsSave.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Saves {

using namespace Engine;

void ShipsSave::DeclareFields(RecordFields& fields) {
    fields("selectedID", _selectedID)("ownedShips", _ownedShips);
}

Event<>& ShipsSave::OnShipsUpdated() {
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

std::shared_ptr<ShipSaveData> ShipsSave::GetSelectedShipData() const {
    // Matches the ship's own GUID, despite the field's name; the model's ID is what TryGetShipByID
    // goes by.
    return FindEntry(_ownedShips, &ShipSaveData::guid, _selectedID);
}

std::shared_ptr<ShipSaveData> ShipsSave::TryGetShipByID(std::string_view modelId) const {
    return FindEntry(_ownedShips, &ShipSaveData::id, modelId);
}

std::shared_ptr<ShipSaveData> ShipsSave::CreateNewShip(const Ship::Data::ShipModel& shipModel) {
    auto ship = std::make_shared<ShipSaveData>();
    ship->id = shipModel.id;
    ship->guid = Random::NewGuid();
    for (const auto type : EnumValues<StatsSystem::Data::StatType>) {
        ship->SetStatLevel(type, 0);
    }
    return ship;
}

void ShipsSave::Add(const std::shared_ptr<ShipSaveData>& ship) {
    if (const auto owned = FindEntry(_ownedShips, &ShipSaveData::guid, ship->guid)) {
        // Keeps the owned object, so pointers that others hold to it stay current, and leaves the
        // selection alone.
        owned->Clone(*ship);
    } else {
        _selectedID = ship->guid;
        _ownedShips.push_back(ship);
    }
    SerializationExtensions::Save(*this);
}

void ShipsSave::Select(std::string guid) {
    _selectedID = std::move(guid);
    SerializationExtensions::Save(*this);
}

void ShipsSave::ClearAll() {
    _ownedShips.clear();
    _selectedID.clear();
    SerializationExtensions::Save(*this);
}

// The GUID is taken by value, since a reference could point into the very entry that the erase
// destroys.
bool ShipsSave::RemoveWeaponByGUID(std::string guid) {
    for (const auto& ship : _ownedShips) {
        if (std::erase_if(ship->equipment, [&](const auto& mounted) { return mounted->guid == guid; }) > 0) {
            SerializationExtensions::Save(*this);
            return true;
        }
    }
    return false;
}

} // namespace Corvane::Saves
