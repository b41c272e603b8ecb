#pragma once

namespace Corvane::Ads {

/// What a rewarded ad pays for. Saves store the numbers; the names are the ads' placements.
enum class RewardType {
    X2BlackMarket,
    Gems,
    Revive,
    TempCannon,
    TempDamageBoost,
    X2Boarding,
    TavernEliteCrew,
    BlueprintExchangeBonus
};

} // namespace Corvane::Ads
