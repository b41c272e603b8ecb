#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Ship/ShipSideType.h"
#include "Scripts/Weapon/WeaponFireCheckService.h"

#include <vector>

namespace Corvane::Attachments {
class ShipSideAttachments;
class IAttachable;
} // namespace Corvane::Attachments

namespace Corvane::Interfaces {
class IHealthObject;
}

namespace Corvane::Ship::Components {

/// One side of a ship with the cannons mounted on it. Its fire component tells it which targets it has; it decides
/// which cannon takes which. Its object is turned like the hull, whichever side it is.
class ShipSide final : public Engine::Component {
public:
    ShipSideType type = ShipSideType::Left;
    Engine::Ref<Attachments::ShipSideAttachments> attachments;

    /// The body is the ship's root.
    void Init(Engine::Ref<Engine::Rigidbody> rigidbody, const Weapon::WeaponFireCheckService& fireCheckService);

    const std::vector<Engine::Ref<Weapon::Cannon>>& Cannons() const { return _cannons; }
    Engine::Ref<Weapon::Cannon> LastFiredCannon() const { return _lastFiredCannon; }
    Engine::Ref<Engine::Rigidbody> GetRigidbody() const { return _rigidbody; }
    /// Of all the cannons that it has ever carried.
    float MaxRange() const { return _maxRange; }
    /// Null until it is set, or adopted by IsTargetInSector.
    const Data::AttackSector* GetAttackSector() const { return _attackSector; }
    void SetAttackSector(const Data::AttackSector* sector) { _attackSector = sector; }
    /// Outboard, and of length 1.
    Engine::Vector3 GetDirectionVector() const;

    bool HasTargets() const { return !_targets.empty(); }
    bool IsBoarded() const;
    bool CanShot() const { return HasTargets() && !_readyCannons.empty() && !IsBoarded(); }

    void AddTarget(Engine::Ref<Interfaces::IHealthObject> target);
    void ClearTargets() { _targets.clear(); }
    /// The target that is nearest to a line of fire, or none.
    Engine::Ref<Engine::Transform> GetTargetInLine(Engine::Vector3 fireDirection) const;
    Engine::Ref<Engine::Transform> GetClosestTarget() const;

    /// A side without a sector adopts the given one; after that it is ignored.
    bool IsTargetInSector(Engine::Vector3 targetPos, const Data::AttackSector* sector);
    /// These two test against the side's own sector.
    bool IsInSector(Engine::Vector3 targetPos) const;
    Weapon::FireCheckResult CheckFire(const Weapon::Cannon& cannon, Engine::Ref<Engine::Transform> target) const {
        return CheckFire(cannon, target, _attackSector);
    }

    /// Fires every ready cannon that has one of the side's targets in line. These answer whether any fired.
    bool TryShoot();
    /// The same at a given target, which need not be one of the side's.
    bool TryShootAt(Engine::Ref<Engine::Transform> target, const Data::AttackSector* attackSector);

    /// These two forget cannons; taking them off their mounts is up to the caller.
    void TryRemoveWeapon(Weapon::Cannon& cannon);
    void ClearAll();

private:
    void Awake() override;
    void OnDestroy() override { ClearAll(); }

    void OnAttached(Attachments::IAttachable& attachable);
    void OnReloaded(Weapon::Cannon& cannon);
    Weapon::FireCheckResult CheckFire(const Weapon::Cannon& cannon, Engine::Ref<Engine::Transform> target,
                                      const Data::AttackSector* sector) const;
    template <class Score>
    Engine::Ref<Engine::Transform> FindBestTarget(Score score) const;
    template <class PickTarget>
    bool TryShootCannons(PickTarget pickTarget, const Data::AttackSector* sector);
    bool TryShootMortars(Engine::Ref<Engine::Transform> target);
    void Fire(Weapon::Cannon& cannon, Engine::Vector3 velocity);

    const Weapon::WeaponFireCheckService* _fireCheckService = nullptr;
    const Data::AttackSector* _attackSector = nullptr;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Weapon::Cannon> _lastFiredCannon;
    std::vector<Engine::Ref<Weapon::Cannon>> _cannons;
    std::vector<Engine::Ref<Weapon::Cannon>> _readyCannons;
    std::vector<Engine::Ref<Weapon::Cannon>> _volley; ///< A copy to walk, since firing changes who is ready.
    std::vector<Engine::Ref<Interfaces::IHealthObject>> _targets;
    float _maxRange = 0.0f;
};

} // namespace Corvane::Ship::Components
