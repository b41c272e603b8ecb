/*
 * Pulls two ships together with a spring joint whose allowed length shrinks over time, and
 * switches their steering and physics modes around it. ExecuteDocking picks the bodies and hands
 * over to the routine that throws the rope and shortens it frame by frame. The joint sits on the
 * initiator's body and outlasts the routine, so the caller has to end the docking with
 * RemoveJoints on that ship and give the helms back itself.
 */
#include "Scripts/Crew/BoardingDockingService.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Crew {

using namespace Engine;
using Units::Enemies::EnemyController;
using Units::Player::PlayerController;

namespace {

constexpr float RopeSpring = 15000.0f;
constexpr float RopeDamper = 2000.0f;

// Prefers the hull body and falls back on the root, so a rope may hang on either of them.
Ref<Rigidbody> HullOf(ShipRef ship) {
    const Ref<Ship::ShipController> instance = ship->ShipInstance();
    if (!instance) {
        return nullptr;
    }
    return instance->body ? instance->body : instance->root;
}

SpringJoint& ThrowRope(Rigidbody& from, Rigidbody& to, float length) {
    auto& rope = from.GetGameObject().AddComponent<SpringJoint>();
    rope.enableCollision = true;
    rope.spring = RopeSpring;
    rope.damper = RopeDamper;
    rope.maxDistance = length;
    rope.SetConnectedBody(to);
    return rope;
}

void CutRopes(Ref<Rigidbody> body) {
    if (!body) {
        return;
    }
    for (const Ref<SpringJoint>& rope : body->GetComponents<SpringJoint>()) {
        rope->SetConnectedBody(nullptr);
        rope->DestroyComponent();
    }
}

} // namespace

Routine BoardingDockingService::ExecuteDocking(ShipRef initiator, ShipRef target, float duration) {
    return ExecuteSpringJointDocking(initiator, target, HullOf(initiator), HullOf(target), duration);
}

Routine BoardingDockingService::ExecuteSpringJointDocking(ShipRef initiator, ShipRef target,
                                                          Ref<Rigidbody> initiatorRoot, Ref<Rigidbody> targetRoot,
                                                          float duration) {
    // Both ships must be non-kinematic before the rope is thrown, since a kinematic body does not
    // yield to joint forces. This happens even when a body is missing and no rope follows.
    for (const ShipRef& ship : {initiator, target}) {
        SetControllerInputEnabled(ship, false);
        SetControllerKinematic(ship, false);
    }
    if (!initiatorRoot || !targetRoot) {
        co_return;
    }

    const float startDistance = Vector3::Distance(initiatorRoot->Position(), targetRoot->Position());
    const float hullDistance = initiator->GetShipWidth() + target->GetShipWidth();
    const Ref<SpringJoint> rope = ThrowRope(*initiatorRoot, *targetRoot, startDistance);
    // The rope is tested on each pass because RemoveJoints may destroy it during the haul, which
    // then ends early. A duration of zero skips the loop and sets the final length at once.
    for (float elapsed = 0.0f; rope && elapsed < duration;) {
        elapsed += Time::DeltaTime();
        const float remaining = 1.0f - Math::Clamp01(elapsed / duration);
        // Eases out, fast at first and gentle at the end. From 20 to 8 units, half the time gives
        // 1 - 0.25 = 0.75 of the way, so the length is already 11.
        rope->maxDistance = Math::Lerp(startDistance, hullDistance, 1.0f - remaining * remaining);
        co_await NextFrame();
    }
    if (rope) {
        rope->minDistance = rope->maxDistance = hullDistance;
    }
}

void BoardingDockingService::SetControllerInputEnabled(ShipRef unit, bool enabled) const {
    if (!unit) {
        return;
    }
    if (const auto player = unit->GetTransform().GetComponent<PlayerController>()) {
        player->SetBoardingInputMode(enabled);
    } else if (const auto enemy = unit->GetTransform().GetComponent<EnemyController>()) {
        enabled ? enemy->StartMovement() : enemy->StopMovement();
    }
}

void BoardingDockingService::SetControllerKinematic(ShipRef unit, bool isKinematic) const {
    if (!unit) {
        return;
    }
    if (const auto player = unit->GetTransform().GetComponent<PlayerController>()) {
        player->SetKinematic(isKinematic);
    } else if (const auto enemy = unit->GetTransform().GetComponent<EnemyController>()) {
        enemy->SetKinematic(isKinematic);
    } else if (const Ref<Rigidbody> hull = HullOf(unit)) {
        // A ship with neither controller still has its hull switched directly; for steering there
        // is no such fallback.
        hull->SetKinematic(isKinematic);
    }
}

void BoardingDockingService::RemoveJoints(ShipRef unit) const {
    // Both bodies are searched, as HullOf may have chosen either. Ropes thrown by the other ship
    // hang on that ship and stay.
    if (const Ref<Ship::ShipController> instance = unit ? unit->ShipInstance() : nullptr) {
        CutRopes(instance->root);
        CutRopes(instance->body);
    }
}

} // namespace Corvane::Crew
