#pragma once

#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units::Data {
class BuildingModel;
}

namespace Corvane::Units::Buildings {

/// The fighting body of one part of a fort.
class BuildingUnitEntity final : public UnitEntity {
public:
    /// The model may be null. The offset is the bar's, in canvas units.
    void InitBuilding(const Data::BuildingModel* model, float health, Engine::Vector2 barOffset,
                      Factions::Faction faction, int powerLevel);

    bool IsMarkedAsBuilding() const override { return true; }
};

} // namespace Corvane::Units::Buildings
