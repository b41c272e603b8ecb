#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Interfaces/IUnit.h"

namespace Corvane::Interfaces {

/// A unit that can be hurt, and die.
class IDamageable : public virtual IUnit {
public:
    Engine::Event<> OnDeath;  ///< Once in each life.
    Engine::Event<> OnDamage; ///< At every accepted hit, before the health changes.

    virtual bool IsDead() const = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual void SetInvulnerable(bool isInvulnerable) = 0;
    virtual bool IsLastDamageFromPlayer() const = 0;
};

} // namespace Corvane::Interfaces
