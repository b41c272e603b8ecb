#pragma once

#include "Engine/Core/Ref.h"

#include <memory>

namespace Engine {
class GameObject;
class Rigidbody;
} // namespace Engine

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Interfaces {
class IDestructable;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Units {

class OutOfCombatTracker;
class UnitEntity;

/// What tells a ship from a building. The owner is the unit's own object.
class IUnitSpecialization {
public:
    using ShipRef = Engine::Ref<Ship::ShipController>;
    using TrackerPtr = std::shared_ptr<OutOfCombatTracker>;

    virtual ~IUnitSpecialization() = default;
    virtual Engine::Ref<Engine::Rigidbody> ResolveRigidbody(Engine::GameObject& owner, ShipRef shipInstance) const = 0;
    virtual Engine::Ref<Interfaces::IDestructable> ResolveDestructable(Engine::GameObject& owner) const = 0;
    virtual TrackerPtr ResolveOutOfCombatTracker(TrackerPtr existing) const = 0;
    /// Sends the hits on the unit's hurtbox to the intake, and answers that hurtbox if it is the owner's own.
    virtual Engine::Ref<Hurtbox> ConfigureDamageRouting(Engine::GameObject& owner, ShipRef shipInstance,
                                                        UnitEntity& intake) const = 0;
    virtual void HandleBecameBoardable(Engine::GameObject& owner) const = 0;
};

/// The two specializations, which have no state.
struct UnitSpecializations {
    static const IUnitSpecialization& Ship;
    static const IUnitSpecialization& Building;
};

} // namespace Corvane::Units
