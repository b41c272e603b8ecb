#pragma once

#include "Engine/Core/Ref.h"

#include <optional>

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Weapon::Data {
class WeaponEffectsSet;
}

namespace Corvane::Weapon {

/// What every projectile of one shot carries.
struct CannonFireContext {
    float gravityModifier = 1.0f;
    float projectileScale = 1.5f;
    float projectileMass = 50.0f;
    float damage = 0.0f;
    float crewDamage = 0.0f;
    std::optional<float> fireDamage;    ///< Over the whole burn.
    Engine::Ref<Hurtbox> originHurtbox; ///< The shooter's, which the shot never harms.
    bool isPlayer = false;
    Engine::Ref<Units::UnitEntity> ownerEntity;
    float aoeRadius = 0.0f; ///< 0 for a shot that does not burst.
    float aoeForce = 0.0f;
    const Data::WeaponEffectsSet* effects = nullptr;
};

} // namespace Corvane::Weapon
