/*
 * Turns the body and collider on when the base pickup is initialised and off as soon as it is
 * consumed.
 */
#include "Scripts/PickupObjects/PhysicalPickupObject.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Corvane::Pickups {

using namespace Engine;

void PhysicalPickupObject::Init(int amount, Economy::CurrencyType currency, bool destructable, bool canConsume) {
    PickupObject::Init(amount, currency, destructable, canConsume);
    TogglePhysics(true);
}

void PhysicalPickupObject::Consume(const Transform& receiver, const Callback<>& onRewardGranted) {
    // The body turns kinematic before the base call, so that the simulation does not fight the
    // jump that may start there.
    TogglePhysics(false);
    PickupObject::Consume(receiver, onRewardGranted);
}

void PhysicalPickupObject::TogglePhysics(bool isOn) const {
    body->SetKinematic(!isOn);
    collider->SetEnabled(isOn);
}

} // namespace Corvane::Pickups
