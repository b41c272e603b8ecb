#pragma once

#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/Weapon/CannonFireContext.h"
#include "Scripts/Weapon/Data/ProjectileType.h"
#include "Scripts/Weapon/Data/WeaponEffectsSet.h"

namespace Engine {
class Rigidbody;
}

namespace PoolingSystem {
class ProjectilesPool;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::VFX {
class EffectsService;
class PoolableTrail;
} // namespace Corvane::VFX

namespace Corvane::Weapon::Projectiles {

/// A ball, a pellet or a shell in flight. It ends at the first thing it touches, its own ship apart, or in the sea.
class CannonBall final : public PoolingSystem::PoolableObject,
                         public Interfaces::IDamageSource,
                         public Crew::ICrewDamageSource {
public:
    PoolingSystem::ProjectilesPool* projectilesPool = nullptr;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Collider> collider;
    float massScale = 1.0f; ///< Of the mass that its shot gives it: how hard it knocks what it hits.
    Data::ProjectileType type = Data::ProjectileType::Default; ///< Its key in the pool.

    void Construct(Units::Data::UnitsRegistry* unitsRegistry, VFX::EffectsService* effects);

    void Launch(Engine::Vector3 startPoint, Engine::Vector3 velocity, const CannonFireContext& context);
    /// Ends the flight; nothing when it has ended.
    void ReturnToPool();
    const CannonFireContext& Context() const { return _context; }

    bool IsPlayer() const override { return _context.isPlayer; }
    Interfaces::DamageType GetDamageType() const override { return Interfaces::DamageType::Physical; }
    Engine::Ref<Units::UnitEntity> Attacker() const override { return _context.ownerEntity; }
    float CrewDamage() const override { return _context.crewDamage; }

private:
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void SpawnTrail();
    void CheckIfClearOfOwnHull();
    void HitUnit(Hurtbox& hurtbox);
    /// Plays the cue, with its sound, at a point where no unit was hit.
    void Miss(VFX::EffectCue Data::WeaponEffectsSet::*cue, Engine::Vector3 point);
    /// The spared unit took the direct hit, and is only pushed.
    void ApplyAoeDamageAndForce(Engine::Vector3 center, Engine::Ref<Units::UnitEntity> sparedUnit);
    void Push(const Units::UnitEntity& unit, Engine::Vector3 center, float factor) const;

    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    VFX::EffectsService* _effects = nullptr;
    CannonFireContext _context;
    Engine::Ref<VFX::PoolableTrail> _trail;
    std::vector<Engine::Ref<Units::UnitEntity>> _aoeUnitsBuffer; ///< A copy, since the dying leave the registry.
    bool _isActive = false;
};

} // namespace Corvane::Weapon::Projectiles
