#pragma once

#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Saves {
struct ShipSaveData;
}

namespace Corvane::Ship::Data {

/// A ship that the player can own. Upgrading it takes the player's level from its first level to its last.
class PlayerShipModel final : public FamilyShipModel<PlayerShipType> {
public:
    int minLevel = 0;
    int maxLevel = 0;

    int GetLevel(const Saves::ShipSaveData& shipSave) const;

    /// Also reads the levels and the price.
    void ParseData(const Engine::CsvRow& row) override;
};

} // namespace Corvane::Ship::Data
