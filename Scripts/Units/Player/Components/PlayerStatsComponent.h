#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/StatsSystem/Data/StatType.h"
#include "Scripts/StatsSystem/Stat.h"

#include <optional>

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Units::Player::Components {

/// The stats of the player's ship, with the upgrades bought in port.
class PlayerStatsComponent final : public Engine::Component {
public:
    using StatType = StatsSystem::Data::StatType;

    void Construct(const Saves::ShipsSave& shipsSave) { _shipsSave = &shipsSave; }
    /// With the levels of the selected ship, if that is of this model.
    void InitStats(const Ship::Data::ShipModel& model);

    std::optional<float> TryGetValue(StatType type) const;
    /// Throws for a stat that the model lacks.
    float GetValue(StatType type) const;

private:
    const Saves::ShipsSave* _shipsSave = nullptr;
    Engine::OrderedMap<StatType, StatsSystem::Stat> _stats;
};

} // namespace Corvane::Units::Player::Components
