#pragma once

#include "Scripts/Weapon/Cannon.h"

namespace Corvane::Weapon {

/// Sprays a fan of light shot that does more harm to a crew than to its ship.
class GrapeshotCannon final : public Cannon {
public:
    void Fire(Engine::Vector3 velocity) override;

private:
    CannonFireContext GetFireContext() const override;
    void FireProjectile(const Engine::Transform& muzzle, Engine::Vector3 velocity,
                        const CannonFireContext& context) override;

    bool _vfxSpawned = false; ///< One flash serves the whole fan.
};

} // namespace Corvane::Weapon
