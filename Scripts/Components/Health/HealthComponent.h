#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Components/Health/HealthRegen.h"
#include "Scripts/Units/OutOfCombatTracker.h"

#include <memory>

namespace Corvane::Components::Health {

/// The hit points of a hull, a wall or a crew. Linked to a master, it shares that one's.
class HealthComponent : public Engine::Component {
public:
    Engine::Event<> OnDeath;
    Engine::Event<float> OnHeal; ///< With the amount offered, before it is added.
    Engine::Event<> OnHealthChanged;
    Engine::Event<> OnMaxHealthChanged;

    HealthRegen regen;

    /// Below 0 after a blow that was more than enough.
    float Health() const { return _masterHealth ? _masterHealth->Health() : _health; }
    float MaxHealth() const { return _masterHealth ? _masterHealth->MaxHealth() : _maxHealth; }
    bool IsFull() const { return Health() >= MaxHealth(); }
    bool IsDead() const { return _isDead; }
    bool IsInvulnerable() const { return _isInvulnerable; }
    void SetInvulnerable(bool isInvulnerable) { _isInvulnerable = isInvulnerable; }

    /// Alive and full, without any event.
    virtual void Init(float maxHealth);
    /// Negative is damage.
    virtual void ChangeHealth(float delta);
    /// Only ever raises the maximum, and adds the gain to the health.
    virtual void SetMaxHealth(float maxHealth);
    /// Along a straight line, which also makes good whatever is lost on the way.
    virtual void HealToMaxOverTime(float duration);
    /// Dead at 0, without any event.
    void Kill();

    void SetRegenValue(float value) { regen.SetValuePerSecond(value); }
    void SetOutOfCombatTracker(std::shared_ptr<Units::OutOfCombatTracker> tracker);
    void LinkToMaster(HealthComponent& master);

    // These matter only where there is a bar.
    virtual void BindCrew(Engine::Ref<HealthComponent> /*crew*/) {}
    virtual void ShowBar() {}
    virtual void HideBar() {}
    virtual void FlashBar() {}

protected:
    float _health = 0.0f;
    float _maxHealth = 0.0f;
    bool _isDead = false;

private:
    void Update() override;

    Engine::Routine HealToMaxRoutine(float duration);
    void HandleMasterDeath();

    Engine::Ref<HealthComponent> _masterHealth;
    bool _isInvulnerable = false;
    std::shared_ptr<Units::OutOfCombatTracker> _outOfCombatTracker = std::make_shared<Units::OutOfCombatTracker>();
    Engine::RoutineHandle _healToMaxRoutine;
};

} // namespace Corvane::Components::Health
