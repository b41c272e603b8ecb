/*
 * Decides whether a cannon may fire by running three tests in order: the target is alive, it lies
 * in the sector, and the cannon finds a velocity that serves. The first failure ends the check and
 * gives its reason, while success carries the velocity to fire with. The service keeps no state of
 * its own.
 */
#include "Scripts/Weapon/WeaponFireCheckService.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Interfaces/IBoardable.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Interfaces/IHealthObject.h"
#include "Scripts/Ship/Data/AttackSector.h"
#include "Scripts/Weapon/Cannon.h"

namespace Corvane::Weapon {

using namespace Engine;
using namespace Interfaces;
using Ship::Data::AttackSector;

namespace {

/// A slower ship does not lean its sector.
constexpr float LeanSqrSpeed = 1.0f;

} // namespace

bool WeaponFireCheckService::IsTargetAlive(Ref<Transform> target) const {
    if (!target) {
        return false;
    }
    // A damageable target is judged by this branch alone. Others are judged by their health
    // component, and a target with none counts as alive.
    if (const auto unit = target->GetComponent<IDamageable>()) {
        const auto boardable = target->GetComponent<IBoardable>();
        return !unit->IsDead() && !(boardable && (boardable->IsBoarded() || boardable->IsBoardable()));
    }
    const auto healthObject = target->GetComponent<IHealthObject>();
    const auto health = healthObject ? healthObject->GetHealthComponent() : nullptr;
    return !health || !health->IsDead();
}

bool WeaponFireCheckService::IsInSector(Vector3 targetPos, const AttackSector* sector, Vector3 originPos,
                                        Vector3 baseDirection, Ref<Rigidbody> ownerRigidbody) const {
    // No sector means no limit on direction.
    if (sector == nullptr) {
        return true;
    }
    const Vector3 offset = (targetPos - originPos).Horizontal();
    const Vector3 velocity = ownerRigidbody ? ownerRigidbody->LinearVelocity() : Vector3::Zero;
    // The sum is not normalised first, so speed decides the lean: with a baseDirection of length 1
    // and a velocity of 3 across it, the axis swings by about 72 degrees.
    const Vector3 axis = velocity.SqrMagnitude() > LeanSqrSpeed ? baseDirection + velocity : baseDirection;
    // The sector gives the angle allowed to either side of the axis, and it may differ with
    // distance.
    return Vector3::Angle(offset.Normalized(), axis.Horizontal().Normalized()) <= sector->Evaluate(offset.Magnitude());
}

FireCheckResult WeaponFireCheckService::CheckFire(const Cannon& cannon, Ref<Transform> target,
                                                  Ref<Rigidbody> ownerRigidbody, const AttackSector* sector,
                                                  Vector3 originPos, Vector3 baseDirection) const {
    // Must come first, since the target is dereferenced from here on.
    if (!IsTargetAlive(target)) {
        return FireCheckResult::Fail("target null/dead/boarded/boardable");
    }
    if (!IsInSector(target->Position(), sector, originPos, baseDirection, ownerRigidbody)) {
        return FireCheckResult::Fail("not in sector");
    }
    const auto velocity = cannon.TryGetFireVelocity(*target, ownerRigidbody);
    return velocity ? FireCheckResult::Success(*velocity) : FireCheckResult::Fail("cant get velocity");
}

} // namespace Corvane::Weapon
