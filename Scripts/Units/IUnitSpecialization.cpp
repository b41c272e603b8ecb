/*
 * Supplies, behind one interface, the parts of a unit's setup that differ between ships and
 * buildings. A ship's body and hurtbox come from its ship instance, which may be absent; a
 * building's are looked up from its own object. Both kinds send hits to the same intake method,
 * UnitEntity::GetDamage. Neither holds state, so one shared object of each kind is enough.
 */
#include "Scripts/Units/IUnitSpecialization.h"

#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Interfaces/IDestructable.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units {

using namespace Engine;
using Interfaces::IDestructable;

namespace {

/// A ship's body is a pooled object, which it is given for each life.
class ShipSpecialization final : public IUnitSpecialization {
public:
    Ref<Rigidbody> ResolveRigidbody(GameObject&, ShipRef shipInstance) const override {
        return shipInstance ? shipInstance->body : nullptr;
    }

    Ref<IDestructable> ResolveDestructable(GameObject& owner) const override {
        // Finds the component even on a child that is switched off.
        return owner.GetComponentInChildren<IDestructable>(Inactive::Include);
    }

    TrackerPtr ResolveOutOfCombatTracker(TrackerPtr existing) const override {
        // A ship that already has a tracker keeps it, with its listeners and its running
        // countdown; a building gets a fresh one on each call.
        return existing ? existing : std::make_shared<OutOfCombatTracker>();
    }

    Ref<Hurtbox> ConfigureDamageRouting(GameObject&, ShipRef shipInstance, UnitEntity& intake) const override {
        if (shipInstance) {
            shipInstance->hurtbox->OnDamaged.Add(&intake, &UnitEntity::GetDamage);
            if (shipInstance->fireController) {
                shipInstance->fireController->Init(nullptr);
            }
        }
        // Null, because the hurtbox belongs to the ship instance and not to the owner.
        return nullptr;
    }

    void HandleBecameBoardable(GameObject& owner) const override {
        // An owner with no enemy controller is left as it is.
        if (const auto enemy = owner.GetComponent<Enemies::EnemyController>()) {
            enemy->StopMovement();
        }
    }
};

/// A building is its own body.
class BuildingSpecialization final : public IUnitSpecialization {
public:
    Ref<Rigidbody> ResolveRigidbody(GameObject& owner, ShipRef) const override {
        return owner.GetComponent<Rigidbody>();
    }

    Ref<IDestructable> ResolveDestructable(GameObject& owner) const override {
        return owner.GetComponent<IDestructable>();
    }

    TrackerPtr ResolveOutOfCombatTracker(TrackerPtr) const override { return std::make_shared<OutOfCombatTracker>(); }

    Ref<Hurtbox> ConfigureDamageRouting(GameObject& owner, ShipRef, UnitEntity& intake) const override {
        const Ref<Hurtbox> hurtbox = owner.GetComponentInChildren<Hurtbox>();
        if (hurtbox) {
            hurtbox->OnDamaged.Add(&intake, &UnitEntity::GetDamage);
        }
        return hurtbox;
    }

    void HandleBecameBoardable(GameObject&) const override {}
};

const ShipSpecialization ShipKind;
const BuildingSpecialization BuildingKind;

} // namespace

const IUnitSpecialization& UnitSpecializations::Ship = ShipKind;
const IUnitSpecialization& UnitSpecializations::Building = BuildingKind;

} // namespace Corvane::Units
