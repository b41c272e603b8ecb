/*
 * Adapts a cannon's aiming and firing to shells lobbed in a salvo; outside that mode, aiming,
 * solving and firing fall back to Cannon. A target's lead depends on the flight time and the
 * flight time on the lead, so GetTargetPos and GetAimPosition refine their point over AimPasses
 * rounds. Scatter is added only on firing, so predicted landing points leave it out.
 */
#include "Scripts/Weapon/Mortar.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Helpers/BallisticSolver.h"

namespace Corvane::Weapon {

using namespace Engine;

namespace BallisticSolver = Helpers::BallisticSolver;

bool Mortar::FiresInSalvo() const {
    return Settings().mortarsType == Game::MortarsType::Rounded;
}

std::optional<Vector3> Mortar::SolveVelocity(Vector3 point, float speed) const {
    return FiresInSalvo()
               ? BallisticSolver::TryGetBallisticVelocityToTarget(FirePoint(), point, speed, Range(), GravityModifier())
               : Cannon::SolveVelocity(point, speed);
}

// Takes the later root of the fall from the muzzle to height 0. With gravity 10, muzzle height 15
// and upward speed 10, the root is 20 and the time (20 + 10) / 10 = 3 seconds. Empty when a muzzle
// below 0 fires too slowly to rise to it.
std::optional<float> Mortar::TryCalcFlightTime(float verticalSpeed) const {
    const float gravity = BallisticSolver::Gravity(GravityModifier());
    const float sqrLandingSpeed = 2.0f * gravity * FirePointPosition().y + verticalSpeed * verticalSpeed;
    return sqrLandingSpeed < 0.0f ? std::nullopt
                                  : std::optional((std::sqrt(sqrLandingSpeed) + verticalSpeed) / gravity);
}

// Gunners with no prediction skill assume that the target keeps a straight course.
Vector3 Mortar::LeadTarget(const Transform& target, const Rigidbody& targetBody, float seconds) const {
    const Vector3 position = FirePrediction() > 0.0f ? PredictPosition(target, targetBody, seconds)
                                                     : target.Position() + targetBody.LinearVelocity() * seconds;
    return position + TargetHeightOffset;
}

Vector3 Mortar::GetTargetPos(const Transform& target, Vector3 shipVelocity) const {
    Vector3 point = Cannon::GetTargetPos(target, shipVelocity);
    const auto targetBody = FiresInSalvo() ? TryGetTargetRigidbody(target) : nullptr;
    for (int pass = 0; targetBody && pass < AimPasses; ++pass) {
        const auto launch = SolveVelocity(point, ProjectileSpeed());
        const auto seconds = launch ? TryCalcFlightTime(launch->y) : std::nullopt;
        if (!seconds) {
            // Without a solution, the point from the last good pass stands.
            break;
        }
        point = LeadTarget(target, *targetBody, *seconds) - shipVelocity;
    }
    return point;
}

Vector3 Mortar::GetAimPosition(const Transform& target) const {
    if (!FiresInSalvo()) {
        return Cannon::GetAimPosition(target);
    }
    Vector3 point = target.Position() + TargetHeightOffset;
    const auto targetBody = TryGetTargetRigidbody(target);
    for (int pass = 0; targetBody && pass < AimPasses; ++pass) {
        const auto seconds = TryGetFlightTime(point, Model()->GetBallisticMode());
        if (!seconds) {
            break;
        }
        point = LeadTarget(target, *targetBody, *seconds);
    }
    // The height offset served only the solving; callers get the target's own height.
    return point.WithY(target.Position().y);
}

// Changes speed, not position, so the miss grows with flight time: 2 units of scatter over 3
// seconds land 6 away.
Vector3 Mortar::ApplyScatter(Vector3 velocity) {
    return velocity + Vector3::FromXZ(Random::InsideUnitCircle()) * ScatterRadius;
}

void Mortar::Fire(Vector3 velocity) {
    Cannon::Fire(FiresInSalvo() ? ApplyScatter(velocity) : velocity);
}

std::optional<Vector3> Mortar::TryGetLandingPosition(const Transform& target, Ref<Rigidbody> ownRigidbody) const {
    const auto velocity = TryGetFireVelocity(target, ownRigidbody);
    const auto seconds = velocity ? TryCalcFlightTime(velocity->y) : std::nullopt;
    return seconds ? std::optional((FirePointPosition() + *velocity * *seconds).Horizontal()) : std::nullopt;
}

} // namespace Corvane::Weapon
