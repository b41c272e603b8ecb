#pragma once

#include "Scripts/Units/Data/AIUnitModel.h"

#include <memory>

namespace Corvane::Saves {
class ShipsSave;
class WeaponsSave;
struct ShipSaveData;
} // namespace Corvane::Saves

namespace Corvane::Tutorial {

/// The cannons that a new player's ship comes with.
class TutorialSaveConfig final : public Engine::DataAsset {
public:
    std::vector<Units::Data::SideWeapons> tutorialWeapons;

    /// Empties both records, and gives the player one ship of this model with those cannons mounted.
    std::shared_ptr<Saves::ShipSaveData> GetShipData(const Ship::Data::ShipModel& shipModel,
                                                     Saves::ShipsSave& shipsSave,
                                                     Saves::WeaponsSave& weaponsSave) const;
};

} // namespace Corvane::Tutorial
