#include "Tools/Drive/Autoplay/Gunnery.h"

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Weapon/Cannon.h"

#include <algorithm>

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// Seconds of a ball's flight that are followed, in steps of this many.
constexpr float FlightSeconds = 2.0f;
constexpr float FlightStep = 0.02f;

} // namespace

std::optional<Mark> Mark::Of(const Corvane::Units::Enemies::EnemyController& ship) {
    const auto instance = ship.ShipInstance();
    const auto hull = instance && instance->collider ? instance->collider.As<CapsuleCollider>() : nullptr;
    if (!hull) {
        return std::nullopt;
    }
    const Transform& frame = hull->GetTransform();
    const auto body = ship.GetRigidbody();
    Mark mark;
    mark.centre = frame.TransformPoint(hull->center);
    mark.spine = frame.Forward().Horizontal().Normalized() * std::max(hull->height / 2.0f - hull->radius, 0.0f);
    mark.girth = hull->radius;
    mark.velocity = body ? body->LinearVelocity() : Vector3::Zero;
    return mark;
}

std::optional<Mark> Mark::Of(const Corvane::Units::Buildings::BuildingPart& part) {
    const auto walls = part.GetGameObject().GetComponent<Collider>();
    if (!walls || !part.IsAlive()) {
        return std::nullopt;
    }
    // Round, and within its walls however they are turned: a ball that would only clip a corner is not reckoned on.
    const Bounds bounds = walls->WorldBounds();
    Mark mark;
    mark.centre = bounds.Center();
    mark.girth = std::min(bounds.Extents().x, bounds.Extents().z);
    mark.top = bounds.max.y;
    return mark;
}

Gunnery::Volley Gunnery::Reckon(const Corvane::Ship::Components::ShipSide& side, const Mark& mark) {
    Volley volley;
    for (const auto& gun : side.Cannons()) {
        if (gun->IsReady() && !gun->FiresInSalvo()) {
            ++volley.guns;
            volley.striking += WouldStrike(*gun, side, mark) ? 1 : 0;
        }
    }
    return volley;
}

bool Gunnery::IsWorthFiring(const Corvane::Ship::Components::ShipSide& side, const Mark& mark, bool isAllButSunk) {
    return side.CanShot() && Reckon(side, mark).IsWorthFiring(isAllButSunk);
}

bool Gunnery::WouldStrike(const Corvane::Weapon::Cannon& gun, const Corvane::Ship::Components::ShipSide& side,
                          const Mark& mark) {
    const auto aimedAt = side.GetTargetInLine(gun.FireDirection());
    const auto shot = aimedAt ? side.CheckFire(gun, aimedAt) : Corvane::Weapon::FireCheckResult{};
    if (!shot.canFire) {
        return false;
    }
    // In the mark's own frame, where its spine lies still and the ball flies past it at the difference of the two
    // speeds.
    const Vector3 start = gun.FirePointPosition();
    const Vector3 offset = (start - mark.centre).Horizontal();
    const Vector3 drift = (shot.velocity - mark.velocity).Horizontal();
    const float spine = mark.spine.SqrMagnitude();
    for (float t = 0.0f; t <= FlightSeconds; t += FlightStep) {
        const float height = start.y + shot.velocity.y * t + Physics::Gravity.y * t * t / 2.0f;
        if (height < 0.0f) {
            return false; // In the sea short of it, or past it.
        }
        const Vector3 ball = offset + drift * t;
        const float along = spine > 0.0f ? std::clamp(Vector3::Dot(ball, mark.spine) / spine, -1.0f, 1.0f) : 0.0f;
        if ((ball - mark.spine * along).Magnitude() < mark.girth) {
            return height < mark.top;
        }
    }
    return false;
}

} // namespace Drive::Autoplay
