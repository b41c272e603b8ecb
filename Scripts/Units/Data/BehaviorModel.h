#pragma once

#include "Engine/Core/DataAsset.h"

namespace Corvane::Units::Data {

/// How an enemy spends peaceful time.
enum class DefaultState { Anchored, Wander, Patrol, Caravan };

/// What an enemy does about a foe.
enum class BehaviorType { Aggressive, Neutral, Coward, Defensive, Rammer, Boarder, Pursuer, Hide };

/// The temperament of an enemy ship. Distances are world units, and times seconds.
class BehaviorModel final : public Engine::DataAsset {
public:
    DefaultState defaultState = DefaultState::Anchored;
    BehaviorType behavior = BehaviorType::Aggressive;
    bool fireOnOccasion = false; ///< Fires in any state, when the player is there to see it.
    bool rerouteOnObstacle = true;

    float minRamRetreatDistance = 50.0f;
    float directRamChargeDistance = 70.0f; ///< Nearer than this it leaves its path and steers straight.
    float ramRepathInterval = 0.5f;
    float ramChargeTriggerDistance = 45.0f;
    float ramAbortDistance = 35.0f; ///< Nearer than this and not lined up, it backs off.
    float ramChargeAngularSpeedMultiplier = 0.8f;

    float boardingDriveDistance = 50.0f;
    float boardingAttachmentDistance = 4.0f;
    float boardingRopeLengthMultiplier = 0.5f; ///< Of the player's half-beam.
    float boardingTowResistance = 6.0f;

    float hideDistance = 60.0f; ///< Behind its obstacle.
    float hideRepathInterval = 3.0f;
};

} // namespace Corvane::Units::Data
