#pragma once

namespace Corvane::Structures::RewardCamps {

/// Saves store these numbers.
enum class RewardCampType { CannonDealer, DamageBoost, Tavern, BlueprintExchange };

} // namespace Corvane::Structures::RewardCamps
