#pragma once

#include "Scripts/Ship/Data/AttackSector.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/VFX/VFXType.h"

#include <vector>

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Units::Data {

enum class UnitCategory { Ship, Building, Monster };

/// A kind of fort, or of a fort's part.
class BuildingModel final : public UnitModel, public IArmoredModel {
public:
    UnitCategory category = UnitCategory::Building;
    float baseHealth = 0.0f;
    int powerLevel = 1; ///< Shown as its level.
    float armor = 0.0f;

    float Armor() const override { return armor; }
};

/// How a part of a fort is armed, and how it falls.
struct BuildingPartModel {
    VFX::VFXType destructionVFX = VFX::VFXType::Explosion;
    Ship::Data::AttackSector attackSector;
    std::vector<const Weapon::Data::CannonModel*> defaultWeapons;
};

} // namespace Corvane::Units::Data
