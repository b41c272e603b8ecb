#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/StatusEffects/IStatusEffect.h"

#include <vector>

namespace Corvane::Interfaces {
class IBurnVisual;
}

namespace Corvane::Ship {
class ShipController;
}

namespace Corvane::VFX {
class DamageNumberSpawner;
}

namespace Corvane::StatusEffects {

/// Holds and runs the effects on one unit, and shows its flames and charring. Effects stand still while it is dead.
class StatusEffectsController : public Engine::Component {
public:
    Engine::Ref<Units::UnitEntity> unitEntity;

    void Construct(VFX::DamageNumberSpawner* damageNumberSpawner);

    /// Answers false when it is refused. A second burn feeds the first; other kinds run side by side.
    virtual bool Apply(StatusEffectPtr effect);
    /// Removes all that would not survive a death.
    void ResetEffects();

    /// The oldest of its class, or null.
    template <class T>
    T* TryGetEffect() const {
        for (const StatusEffectPtr& effect : _effects) {
            if (T* const match = dynamic_cast<T*>(effect.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// Oldest first.
    const std::vector<StatusEffectPtr>& Effects() const { return _effects; }

protected:
    /// For an effect that is in force already.
    void AddToEffects(StatusEffectPtr effect) { _effects.push_back(std::move(effect)); }

    void Awake() override;
    virtual void OnEffectExpired(IStatusEffect&) {}
    virtual bool ShouldRemoveOnDeath(const IStatusEffect&) const { return true; }

private:
    void Update() override;

    bool IsActive(const StatusEffectPtr& effect) const;
    void End(const StatusEffectPtr& effect);

    void HandleBurnTick(float damage);
    void HandleHeal(float amount) { Char(-amount); }
    void Char(float damage);
    void UpdateFireVisual();
    Engine::Ref<Ship::ShipController> ShipInstance() const;
    Engine::Ref<Interfaces::IBurnVisual> BurnVisual();

    Engine::Ref<VFX::DamageNumberSpawner> _damageNumberSpawner;
    Engine::Ref<Interfaces::IBurnVisual> _burnVisual;
    bool _burnVisualResolved = false;
    std::vector<StatusEffectPtr> _effects;
    std::vector<StatusEffectPtr> _activeEffectsCopy;
    float _charcoalPower = 0.0f;
};

} // namespace Corvane::StatusEffects
