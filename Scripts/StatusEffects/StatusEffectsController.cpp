/*
 * Puts effects in force on a unit, ticks them every frame and ends them when they expire or the
 * unit dies. Both kinds of ending go through End, which undoes the effect, tells the subclass and
 * then drops it from the list. A burn also reports its ticks here, and each one shows a damage
 * number and adds charring, while healing takes charring off. The flames instead follow the total
 * damage of the burn on the list, so they are refreshed whenever a burn is added, fed or ended.
 */
#include "Scripts/StatusEffects/StatusEffectsController.h"

#include "Scripts/Interfaces/IBurnVisual.h"
#include "Scripts/Interfaces/IShipUnit.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/StatusEffects/BurnEffect.h"
#include "Scripts/Units/UnitEntity.h"
#include "Scripts/VFX/DamageNumberSpawner.h"

namespace Corvane::StatusEffects {

using namespace Engine;
using Interfaces::IBurnVisual;

namespace {

// The shares of a unit's maximum health at which its flames, and its charring, are at their worst.
constexpr float FireEffectHealthCoeff = 0.3f;
constexpr float CharcoalEffectHealthCoeff = 0.3f;

} // namespace

void StatusEffectsController::Construct(VFX::DamageNumberSpawner* damageNumberSpawner) {
    _damageNumberSpawner = damageNumberSpawner;
}

bool StatusEffectsController::Apply(StatusEffectPtr effect) {
    if (!unitEntity || unitEntity->IsDead()) {
        return false;
    }
    auto* const burn = dynamic_cast<BurnEffect*>(effect.get());
    // A second burn is neither applied nor listed. Only its total damage is passed on, so there is
    // one burn on the list with one tick handler.
    if (BurnEffect* const existing = burn != nullptr ? TryGetEffect<BurnEffect>() : nullptr) {
        existing->Refresh(burn->TotalDamage());
    } else {
        if (!effect->TryToApply(*unitEntity)) {
            return false;
        }
        // Subscribed only after the effect was accepted, so a refused burn leaves no handler
        // behind. End takes it off again.
        if (burn != nullptr) {
            burn->OnTick.Add(this, &StatusEffectsController::HandleBurnTick);
        }
        AddToEffects(std::move(effect));
    }
    // Has to follow AddToEffects, because the burn is looked up on the list.
    UpdateFireVisual();
    return true;
}

void StatusEffectsController::ResetEffects() {
    // Walks a copy, because End erases from the list itself.
    for (const StatusEffectPtr& effect : std::vector(_effects)) {
        if (ShouldRemoveOnDeath(*effect)) {
            End(effect);
        }
    }
    _charcoalPower = 0.0f;
    if (const Ref<IBurnVisual> visual = BurnVisual()) {
        visual->SetFireVisual(0.0f);
        visual->SetBurnVisual(0.0f);
    }
}

void StatusEffectsController::Awake() {
    if (unitEntity) {
        unitEntity->OnDeath.Add(this, &StatusEffectsController::ResetEffects);
        unitEntity->GetHealthComponent()->OnHeal.Add(this, &StatusEffectsController::HandleHeal);
    }
}

void StatusEffectsController::Update() {
    // A tick may end in the unit's death, which takes effects off the list.
    _activeEffectsCopy = _effects;
    // Newest first. An earlier tick in this loop may have killed the unit or taken this effect off
    // the list, so both are checked again each time round.
    for (auto effect = _activeEffectsCopy.rbegin(); effect != _activeEffectsCopy.rend(); ++effect) {
        if (!unitEntity->IsDead() && IsActive(*effect)) {
            (*effect)->Tick();
        }
    }
    // A pass of its own, so that every effect gets its tick before any is undone.
    for (auto effect = _activeEffectsCopy.rbegin(); effect != _activeEffectsCopy.rend(); ++effect) {
        if (!unitEntity->IsDead() && (*effect)->IsExpired() && IsActive(*effect)) {
            End(*effect);
        }
    }
    // Lets go of the ended effects now instead of holding them until the next frame.
    _activeEffectsCopy.clear();
}

bool StatusEffectsController::IsActive(const StatusEffectPtr& effect) const {
    return std::ranges::find(_effects, effect) != _effects.end();
}

// The reference must not point into the list itself: erasing shifts the elements, and it would
// then name another effect or none. Both callers pass an element of a copy.
void StatusEffectsController::End(const StatusEffectPtr& effect) {
    effect->Remove();
    OnEffectExpired(*effect);
    std::erase(_effects, effect);
    if (auto* const burn = dynamic_cast<BurnEffect*>(effect.get())) {
        burn->OnTick.RemoveAll(this);
        UpdateFireVisual();
    }
}

void StatusEffectsController::HandleBurnTick(float damage) {
    Char(damage);
    if (_damageNumberSpawner) {
        _damageNumberSpawner->Show(unitEntity->GetTransform().Position(), damage, Interfaces::DamageType::Fire,
                                   unitEntity.Get());
    }
}

void StatusEffectsController::Char(float damage) {
    const float maxHealth = unitEntity->GetHealthComponent()->MaxHealth();
    if (maxHealth > 0.0f) {
        // With a maximum health of 200 the divisor is 60, so 30 damage adds 0.5. Healing arrives
        // as negative damage: 15 healed takes off 0.25, and the clamp stops at 0.
        _charcoalPower = Math::Clamp01(_charcoalPower + damage / (maxHealth * CharcoalEffectHealthCoeff));
    }
    if (const Ref<IBurnVisual> visual = BurnVisual()) {
        visual->SetBurnVisual(_charcoalPower);
    }
}

void StatusEffectsController::UpdateFireVisual() {
    if (const Ref<IBurnVisual> visual = BurnVisual()) {
        const BurnEffect* const burn = TryGetEffect<BurnEffect>();
        const float maxHealth = unitEntity->GetHealthComponent()->MaxHealth();
        const bool burns = burn != nullptr && maxHealth > 0.0f;
        visual->SetFireVisual(burns ? Math::Clamp01(burn->TotalDamage() / (maxHealth * FireEffectHealthCoeff)) : 0.0f);
    }
}

Ref<Ship::ShipController> StatusEffectsController::ShipInstance() const {
    const auto ship = unitEntity.As<Interfaces::IShipUnit>();
    return ship ? ship->ShipInstance() : nullptr;
}

Ref<IBurnVisual> StatusEffectsController::BurnVisual() {
    if (const auto ship = ShipInstance(); ship && ship->fireController) {
        return ship->fireController;
    }
    // The search through the children runs once, even if it finds nothing, as exchange hands back
    // the old flag. The unit is tested first, so the one try is not spent before there is a unit.
    // The ship's own fire controller is looked up afresh on each call.
    if (unitEntity && !std::exchange(_burnVisualResolved, true)) {
        _burnVisual = unitEntity->GetComponentInChildren<IBurnVisual>();
    }
    return _burnVisual;
}

} // namespace Corvane::StatusEffects
