#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Interfaces/IUnit.h"

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Interfaces {

class IDamageSource;

/// A unit with hit points, as blasts and hazards see it.
class IHealthObject : public virtual IUnit {
public:
    virtual Engine::Ref<Components::Health::HealthComponent> GetHealthComponent() const = 0;
    /// Takes a hit.
    virtual void GetDamage(const IDamageSource& source, float damage) = 0;
    /// Decides what becomes of the unit if it is down.
    virtual void Death() = 0;
};

} // namespace Corvane::Interfaces
