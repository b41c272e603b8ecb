#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Event.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"

#include <vector>

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Game {

/// How mortars aim. The last two lob their shells; Rounded also aims each side's mortars at its closest target.
enum class MortarsType { NoChanges, Rounded, Linear };

/// What makes an enemy boardable.
enum class BoardingConditionType { HullHP_Depleted, CrewHP_Depleted, Hybrid };

/// The values that the remote configuration may change at start-up. Tutorials ignore the multipliers and the spread.
struct RemoteTunables {
    int boardingLootTables = 0;      ///< 1 uses the alternative tables, where an enemy has them.
    float boardingCrewChance = 1.0f; ///< That a zone's ships have a crew.
    int boardingType = 0;            ///< 1 lets crewless ships be boarded.
    MortarsType mortarsType = MortarsType::NoChanges;
    float globalHealthMultiplier = 1.0f;
    float enemyDamageMultiplier = 1.0f;
    float playerHullRegenMultiplier = 1.0f;
    float coinDropMultiplier = 1.0f;
    float crewPowerRand = 0.0f; ///< The spread of an enemy's crew power, in percent.
    float grapeshotCrewDamageMultiplier = 1.0f;
    bool isAlternativeControlEnabled = false;
    bool isEnterPortOldMethod = false;
};

/// The tuning of the whole game, and its catalogue of ships and weapons. The tunables it inherits are the live ones.
class GameSettings final : public Engine::DataAsset,
                           public RemoteTunables,
                           public Services::Cloud::IRemoteConfigReceiver,
                           public Services::Cloud::IRemoteConfigDefaultsProvider {
public:
    float maxDistanceToPlayerForBattle = 120.0f;
    float minWindStrength = 5.0f;  ///< Drives a ship that heads into the wind.
    float maxWindStrength = 10.0f; ///< Drives it on every other heading.
    Engine::Color reloadColor = Engine::Color::Red;
    Engine::Color readyColor = Engine::Color::White;
    std::vector<const Weapon::Data::CannonModel*> availableWeapon;
    std::vector<const Ship::Data::ShipModel*> availableShips; ///< In shipyard order; the player starts with the first.
    bool enableBoarding = false;
    BoardingConditionType boardingCondition = BoardingConditionType::HullHP_Depleted;

    // What each tunable is worth when the remote configuration is silent. After changing them, call ResetToDefaults.
    int boardingLootTablesDefault = 0;
    float boardingCrewChanceDefault = 1.0f;
    int boardingTypeDefault = 0;
    MortarsType mortarsTypeDefault = MortarsType::NoChanges;
    float globalHealthMultiplierDefault = 1.0f;
    float enemyDamageMultiplierDefault = 1.0f;
    float playerHullRegenMultiplierDefault = 1.0f;
    float coinDropMultiplierDefault = 1.0f;
    float crewPowerRandDefault = 0.0f;
    float grapeshotCrewDamageMultiplierDefault = 1.0f;
    bool alternativeControlDefault = false;
    bool enterPortOldMethodDefault = false;

    float boardingCooldownDuration = 2.0f; ///< Seconds.
    float boardingScanRadius = 8.0f;
    bool enableCrewSkirmish = true;
    float skirmishDamagePercent = 10.0f;
    float ramCrewDamagePercent = 25.0f;
    float minRamRelativeSpeed = 5.0f;
    float ramDamageReduce = 0.8f;
    float maxSkirmishRelativeVelocity = 8.0f; ///< Ships that pass faster than this cannot be joined.
    float friendlyFireDamageMultiplier = 0.2f;
    bool disableTavernForCrewlessShips = true;

    /// Raised whenever the remote configuration has been applied, changed or not.
    Engine::Event<> OnAlternativeControlChanged;

    /// Null when there is none.
    const Weapon::Data::CannonModel* GetWeaponByID(std::string_view id) const;
    const Ship::Data::ShipModel* GetShipByID(std::string_view id) const;
    const Weapon::Data::CannonModel* GetRandomWeaponByTier(int tier) const;

    bool IsFirstShip(const Ship::Data::ShipModel* model) const {
        return !availableShips.empty() && availableShips.front() == model;
    }
    bool IsLastShip(const Ship::Data::ShipModel* model) const {
        return !availableShips.empty() && availableShips.back() == model;
    }
    bool IsCrewlessBoardingEnabled() const { return boardingType == 1; }

    void ResetToDefaults();
    void ApplyRemoteConfig(const Services::Cloud::RemoteConfigService& service) override;
    Services::Cloud::RemoteConfigDefaults GetRemoteConfigDefaults() const override;
};

} // namespace Corvane::Game
