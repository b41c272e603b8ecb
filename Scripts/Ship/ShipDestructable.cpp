/*
 * Switches between the whole ship and its wreck. Destroy shows the wreck, sets its pieces moving
 * and puts out the fire effects; ResetState undoes the swap and readies the pieces for another
 * sinking. Init has to supply the body first, or the wreck appears without its pieces being
 * launched.
 */
#include "Scripts/Ship/ShipDestructable.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"

namespace Corvane::Ship {

using namespace Engine;
using Corvane::Components::BuoyancyComponent;

namespace {

constexpr float SecondsAfloat = 8.0f;
constexpr float MaxImbalance = 0.5f;

} // namespace

void ShipDestructable::Destroy(bool) {
    ShowWreck(true);
    if (_rigidbody) {
        LaunchFloaters();
    }
    if (damageVisualizer) {
        damageVisualizer->SetFireVisual(0.0f);
        damageVisualizer->SetBurnVisual(0.0f);
    }
}

void ShipDestructable::ResetState() {
    ShowWreck(false);
    for (const Ref<BuoyancyComponent>& floater : floaters) {
        floater->Refloat();
        floater->GetGameObject().SetActive(true);
        // The pieces have drifted, so they are put back at their parent's origin.
        floater->GetTransform().SetLocalPosition(Vector3::Zero);
        floater->GetTransform().SetLocalRotation(Quaternion::Identity);
    }
}

void ShipDestructable::ShowWreck(bool isWreck) {
    if (destroyedGO) {
        destroyedGO->SetActive(isWreck);
    }
    for (const Ref<GameObject>& part : {destructableGO, boardSides, flag}) {
        if (part) {
            part->SetActive(!isWreck);
        }
    }
    // The intact hull's colliders go off while the wreck is shown. Unlike the parts above, they
    // must all be set.
    for (const Ref<Collider>& collider : shipColliders) {
        collider->SetEnabled(!isWreck);
    }
}

void ShipDestructable::LaunchFloaters() {
    for (const Ref<BuoyancyComponent>& floater : floaters) {
        if (const Ref<Rigidbody> piece = floater->GetRigidbody()) {
            // The ship's mass is shared equally: 1000 over 4 floaters gives 250 each. A floater
            // without a body still counts in the divisor.
            piece->mass = _rigidbody->mass / static_cast<float>(floaters.size());
            piece->SetLinearVelocity(_rigidbody->LinearVelocity());
            floater->Sink(SecondsAfloat);
            floater->SetRelativeCenterOfMass(Vector3{Random::Value(), Random::Value(), Random::Value()} * MaxImbalance);
        }
    }
}

} // namespace Corvane::Ship
