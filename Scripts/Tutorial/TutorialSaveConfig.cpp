/*
 * Builds a fresh starting state: wipes both saves, creates a ship, and fills in its equipment and
 * the matching weapon items before the ship is added. The caller gets the same pointer that was
 * handed to the save.
 */
#include "Scripts/Tutorial/TutorialSaveConfig.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Tutorial {

using namespace Engine;
using Saves::ShipSaveData;

std::shared_ptr<ShipSaveData> TutorialSaveConfig::GetShipData(const Ship::Data::ShipModel& shipModel,
                                                              Saves::ShipsSave& shipsSave,
                                                              Saves::WeaponsSave& weaponsSave) const {
    shipsSave.ClearAll();
    weaponsSave.ClearAll();
    std::shared_ptr<ShipSaveData> ship = Saves::ShipsSave::CreateNewShip(shipModel);
    for (const Units::Data::SideWeapons& side : tutorialWeapons) {
        for (const auto& [slotId, cannon] : side.weapons) {
            // One guid goes into both the equipment entry and the item, which ties the slot to its
            // cannon; a new one per slot keeps two cannons of the same model apart.
            const std::string guid = Random::NewGuid();
            ship->equipment.push_back(std::make_shared<ShipSaveData::EquipmentData>(guid, slotId));
            weaponsSave.Add(
                std::make_shared<Data::ItemData>(Data::ItemData{.model = cannon, .id = cannon->id, .guid = guid}));
        }
    }
    shipsSave.Add(ship);
    return ship;
}

} // namespace Corvane::Tutorial
