/*
 * Moves the pickup to the receiver with a jump tween and grants the reward on completion.
 */
#include "Scripts/PickupObjects/Strategies/HoldPickupStrategy.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/PickupObjects/PickupObject.h"

namespace Corvane::Pickups::Strategies {

using namespace Engine;

namespace {

constexpr float JumpPower = 5.0f;
constexpr float JumpSeconds = 0.5f;

} // namespace

void HoldPickupStrategy::Consume(PickupObject& pickup, const Transform& receiver, const Callback<>& onRewardGranted) {
    // The tween gets the callback itself, not this strategy, which PickupObject creates as a
    // temporary that is gone before the jump ends.
    Tweens::Jump(pickup.GetTransform(), receiver.Position(), JumpPower, JumpSeconds).OnComplete(onRewardGranted);
}

} // namespace Corvane::Pickups::Strategies
