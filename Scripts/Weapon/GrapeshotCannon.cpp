#include "Scripts/Weapon/GrapeshotCannon.h"

#include "Engine/Scene/Random.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Ship/Data/AttackSector.h"

namespace Corvane::Weapon {

using namespace Engine;

namespace {

constexpr float PelletMass = 1.0f;
constexpr float SpreadWithoutSector = 30.0f; ///< Degrees from edge to edge.

} // namespace

void GrapeshotCannon::Fire(Vector3 velocity) {
    _vfxSpawned = false;
    Cannon::Fire(velocity);
}

CannonFireContext GrapeshotCannon::GetFireContext() const {
    CannonFireContext context = Cannon::GetFireContext();
    context.projectileMass = PelletMass;
    if (!Game::SessionContext::IsTutorial()) {
        context.crewDamage *= Settings().grapeshotCrewDamageMultiplier;
    }
    return context;
}

void GrapeshotCannon::FireProjectile(const Transform& muzzle, Vector3 velocity, const CannonFireContext& context) {
    // The fan is as wide as the sector allows at the distance that the shot covers in a second.
    const float spread = Sector() != nullptr ? Sector()->Evaluate(velocity.Magnitude()) : SpreadWithoutSector;
    const Quaternion turn = Quaternion::AngleAxis(Random::Range(-spread * 0.5f, spread * 0.5f), Vector3::Up);
    if (LaunchBall(muzzle, turn * velocity, context) && !std::exchange(_vfxSpawned, true)) {
        PlayShotVisual(muzzle);
    }
}

} // namespace Corvane::Weapon
