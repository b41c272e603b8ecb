#pragma once

#include "Scripts/Interfaces/IBoardable.h"
#include "Scripts/Interfaces/ICrewOwner.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Interfaces/IHealthObject.h"

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::Interfaces {

/// A ship as boarding sees it: a hull of some size, with hit points, a crew and a boarding state.
class IShipUnit : public virtual IDamageable, public virtual IHealthObject, public ICrewOwner, public IBoardable {
public:
    virtual Engine::Ref<Ship::ShipController> ShipInstance() const = 0;
    virtual float GetShipLength() const = 0;
    /// The half-beam.
    virtual float GetShipWidth() const = 0;
    /// Whether the target's centre is within offset of this hull.
    virtual bool IsWithinCapsuleRange(const IUnit* target, float offset) const = 0;
    virtual bool IsAlly(const IUnit* other) const = 0;
    virtual bool IsFriendly(const IUnit* other) const = 0;
    virtual void ForceDestroyAfterBoarding() = 0;
};

} // namespace Corvane::Interfaces
