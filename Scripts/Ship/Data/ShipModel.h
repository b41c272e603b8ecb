#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Ship/Data/AttackSector.h"
#include "Scripts/Ship/Data/ShipType.h"
#include "Scripts/StatsSystem/Data/StatType.h"
#include "Scripts/Utils/SheetParser.h"

#include <vector>

namespace Corvane::Ship::Components {
class ShipSelector;
}
namespace PoolingSystem {
class PoolableObject;
class ShipsPool;
} // namespace PoolingSystem

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Corvane::Ship::Data {

/// A kind of ship: what it costs, how it sails and fights, and how the camera frames it.
class ShipModel : public Engine::DataAsset, public SheetParser::ISheetSerializable {
public:
    Engine::Sprite icon;
    std::string title; ///< A text key.
    std::string id;    ///< Saves store it.
    Economy::CurrencyType currency = Economy::CurrencyType::Gems;
    int price = 250;
    Engine::OrderedMap<StatsSystem::Data::StatType, float> baseStats;
    std::vector<const StatsSystem::Data::StatUpgradeConfig*> upgrades;

    float idealSteeringSpeed = 5.0f; ///< The forward speed at which the rudder has its full effect.
    float minSpeedMultiplier = 0.1f; ///< The rudder's effect at rest, 0.1 to 1.
    float windDriftStrength = 50.0f;
    float windResponseSpeed = 0.25f; ///< Per second.
    float mass = 1000.0f;

    Engine::Vector2 hpBarOffset{0.0f, 150.0f};
    /// Canvas units from the ship: an enemy's boarding button stands above its bar, and the ring that counts down a
    /// boarding of the player's stands below the player's bar, so that neither covers a bar.
    Engine::Vector2 boardingButtonOffset{0.0f, 200.0f};
    Engine::Vector2 boardingRingOffset{0.0f, 150.0f};
    Engine::Vector3 baseCameraOffset{0.0f, 50.0f, -30.0f};
    Engine::Vector3 maxCameraOffset{0.0f, 60.0f, -40.0f};
    float speedForMaDistance = 20.0f; ///< The speed at which the camera is furthest out.

    PoolingSystem::ShipsPool* pool = nullptr;
    AttackSector attackSector;

    /// Its key in the ship pool.
    virtual Engine::EnumKey GetShipType() const = 0;

    /// The hull class with the same name as its kind.
    ShipType ShipClass() const { return Engine::ParseEnum<ShipType>(GetShipType().Name()).value_or(ShipType::Sloop); }

    bool IsCrewless() const { return baseStats.GetOr(StatsSystem::Data::StatType::CrewPower) <= 0.0f; }

    /// Its template in the pool, and a ship from and back to that pool. Without a pool there are none.
    Engine::Template<PoolingSystem::PoolableObject> GetPrefab() const;
    Engine::Ref<Components::ShipSelector> GetShip() const;
    void ReturnShip(Components::ShipSelector& ship) const;

    /// Reads the base stats.
    void ParseData(const Engine::CsvRow& row) override;
};

/// A ship of the family whose kinds are the values of Kind.
template <Engine::ScopedEnum Kind>
class FamilyShipModel : public ShipModel {
public:
    Kind type{};

    Engine::EnumKey GetShipType() const override { return type; }
};

class PirateShipModel final : public FamilyShipModel<PirateShipType> {};
class CivilShipModel final : public FamilyShipModel<CivilShipType> {};
class GoldShipModel final : public FamilyShipModel<GoldShipType> {};
class BoarderShipModel final : public FamilyShipModel<BoarderShipType> {};
class RamShipModel final : public FamilyShipModel<RamShipType> {};

} // namespace Corvane::Ship::Data
