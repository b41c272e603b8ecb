/*
 * Runs the life all reward camps share: spawning opens the offer, entering the trigger makes it if
 * CanOffer agrees, and despawning undoes it all before the pool takes the camp back.
 */
#include "Scripts/Structures/RewardCamps/RewardCamp.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Structures::RewardCamps {

using namespace Engine;

void RewardCamp::OnSpawn() {
    PoolableObject::OnSpawn();
    _offer.Begin({this, &RewardCamp::OpenOffer});
}

void RewardCamp::OnDespawn() {
    _offer.End();
    // A tween left running would go on changing the raft after its return to the pool.
    Tweens::Kill(GetTransform());
    _point = nullptr;
    PoolableObject::OnDespawn();
}

bool RewardCamp::Init(const Callback<>& onDespawn) {
    _onDespawn = onDespawn;
    return true;
}

void RewardCamp::SetPoint(CampSpawnPoint& point) {
    _point = point;
    GetTransform().SetPositionAndRotation(point.GetTransform().Position(), point.GetTransform().Rotation());
}

void RewardCamp::OnTriggerEnter(Collider& other) {
    // Enter comes first, so the zone hears of the collider even when nothing can be offered.
    if (_offer.Enter(other) && CanOffer()) {
        _offer.Make();
    }
}

} // namespace Corvane::Structures::RewardCamps
