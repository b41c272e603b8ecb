#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/StatsSystem/Data/StatType.h"

#include <string>

namespace Corvane::Units::Data {
class AIUnitModel;
class BuildingModel;
} // namespace Corvane::Units::Data

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Structures::Smithing::Data {
class MineConfig;
}

namespace Questlines::Corvane {

/// The deeds that quests and tutorials count. Listeners hold this; those who do the deeds hold GameEventsService.
class IGameEvents {
public:
    using AIUnitModel = ::Corvane::Units::Data::AIUnitModel;
    using BuildingModel = ::Corvane::Units::Data::BuildingModel;
    using ShipModel = ::Corvane::Ship::Data::ShipModel;
    using CannonModel = ::Corvane::Weapon::Data::CannonModel;
    using MineConfig = ::Corvane::Structures::Smithing::Data::MineConfig;

    Engine::Event<const AIUnitModel*, bool> OnShipDestroyed;       ///< With whether the player dealt the last damage.
    Engine::Event<const BuildingModel*, bool> OnBuildingDestroyed; ///< Likewise.
    Engine::Event<const AIUnitModel*> OnShipBoarded;
    Engine::Event<const ShipModel*, StatsSystem::Data::StatType, int> OnStatUpgraded; ///< With the new level.
    Engine::Event<const ShipModel*> OnShipBought;
    Engine::Event<int> OnCargoAmountChanged;
    Engine::Event<const CannonModel*, const CannonModel*, int> OnCannonEvolved; ///< From, to, level.
    Engine::Event<const CannonModel*, int> OnCannonObtained;                    ///< With its level.
    Engine::Event<const ShipModel*, const CannonModel*, int> OnCannonUpgraded;  ///< With the new level.
    Engine::Event<const AIUnitModel*, bool> OnBossDefeated; ///< For every ship; listeners know their bosses.
    Engine::Event<const std::string&> OnMapTransitioned;    ///< The destination's scene.
    Engine::Event<const MineConfig*, int> OnMineLevelChanged;
    Engine::Event<const MineConfig*, int> OnOreCollected;
    Engine::Event<int> OnOreSmelted;

protected:
    ~IGameEvents() = default;
};

} // namespace Questlines::Corvane
