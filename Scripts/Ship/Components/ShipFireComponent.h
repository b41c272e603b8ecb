#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Ship/ShipSideType.h"

namespace Engine {
class Rigidbody;
}

namespace Sounds {
class AudioManager;
}

namespace PoolingSystem {
class WeaponsPool;
}

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Units::Data {
class UnitModel;
}

namespace Corvane::Weapon {
class Cannon;
class WeaponFireCheckService;
} // namespace Corvane::Weapon

namespace Corvane::Weapon::Data {
class CannonModel;
}

struct AttachmentSpot;

namespace Corvane::Ship::Data {
struct AttackSector;
}

namespace Corvane::Ship::Components {

class ShipSide;

/// The gunnery of a unit: the base of the player's, the enemies' and the forts'. It binds the sides of the ship;
/// a subclass arms them, finds their targets and gives the word to fire.
class ShipFireComponent : public Engine::Component {
public:
    PoolingSystem::WeaponsPool* weaponsPool = nullptr;

    void Construct(Sounds::AudioManager& audioManager, Weapon::WeaponFireCheckService& fireCheckService);

    /// Binds the sides to the ship's root body, and calls InitWeapon.
    void Init(const Units::Data::UnitModel* model, Engine::Ref<Engine::Rigidbody> rigidbody,
              ShipController& shipInstance);

    /// Makes every cannon ready at once.
    void ResetCannonsCooldown();
    /// Gives every cannon back to the pool, and switches off.
    void Disable();
    /// One sound for a whole volley.
    void PlayShotSound(const Weapon::Cannon& cannon) const;
    /// Empty when the ship has no such side.
    Engine::Ref<ShipSide> GetSide(ShipSideType type) const { return _sides.GetOr(type); }
    /// The longest range of the weapons that were mounted.
    float MaxFireRadius() const { return _maxFireRadius; }

protected:
    virtual void InitWeapon() = 0;

    /// Readies a cannon for this ship, puts it on a free spot and, on a broadside, turns it towards the hull's middle.
    void Mount(Weapon::Cannon& cannon, const Weapon::Data::CannonModel& model, int level, ShipSide& side,
               const AttachmentSpot& spot, const Data::AttackSector* sector);
    /// Empty when the pool has none of that kind.
    Engine::Ref<Weapon::Cannon> TakeCannon(const Weapon::Data::CannonModel& model) const;
    void ReturnCannon(Weapon::Cannon& cannon) const;
    virtual void ReturnAllCannons();

    Engine::OrderedMap<ShipSideType, Engine::Ref<ShipSide>> _sides;
    const Units::Data::UnitModel* _model = nullptr;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Hurtbox> _originHurtbox;
    Sounds::AudioManager* _audioManager = nullptr;
    const Weapon::WeaponFireCheckService* _fireCheckService = nullptr;
    float _maxFireRadius = 0.0f;
    bool _isInitialized = false;
};

} // namespace Corvane::Ship::Components
