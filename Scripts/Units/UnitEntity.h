#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Components/Health/HealthComponentWithBar.h"
#include "Scripts/Factions/FactionModule.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Interfaces/IFactionMember.h"
#include "Scripts/Interfaces/IHealthObject.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Units/DamageRoutingModule.h"
#include "Scripts/Units/DestructionModule.h"
#include "Scripts/Units/IUnitSpecialization.h"
#include "Scripts/Units/UnitVisualModule.h"

namespace Corvane::StatusEffects {
class StatusEffectsController;
}

namespace Corvane::Units::Data {
class AIUnitModel;
class UnitModel;
} // namespace Corvane::Units::Data

namespace Corvane::VFX {
class DamageNumberSpawner;
}

namespace Corvane::Units {

/// The fighting body of every ship and every part of a fort: hit points, armour, allegiance, the one intake of all its
/// hits, and its death. A derived unit starts each life with InitCore.
class UnitEntity : public Engine::Component,
                   public virtual Interfaces::IDamageable,
                   public virtual Interfaces::IHealthObject,
                   public Interfaces::IMarkerTarget,
                   public Interfaces::IFactionMember {
public:
    /// The largest share of a physical hit that armour can take.
    static constexpr float MaxArmorReduction = 0.75f;

    Engine::Ref<Corvane::Components::Health::HealthComponentWithBar> healthComponent;
    Engine::Ref<StatusEffects::StatusEffectsController> statusEffectsController; ///< May be empty.
    Markers::MarkerType markerType = Markers::MarkerType::Faction;

    void Construct(Sounds::AudioManager* audioManager, const Corvane::Game::GameSettings& gameSettings,
                   VFX::DamageNumberSpawner* damageNumberSpawner, const Factions::Data::FactionsModel& factionsModel);

    /// A lethal hit runs the whole death inside this call.
    void GetDamage(const Interfaces::IDamageSource& source, float damage) final;
    void Death() override;
    /// Destroys it without OnDeath and without a sound.
    void SilenceDestroy();
    /// Brings a destroyed unit back.
    void Restore(float health);

    bool IsDead() const final { return _isDead; }
    bool IsInvulnerable() const final { return healthComponent && healthComponent->IsInvulnerable(); }
    void SetInvulnerable(bool isInvulnerable) final;
    bool IsLastDamageFromPlayer() const final { return _isLastDamageFromPlayer; }
    Engine::Ref<UnitEntity> LastAttacker() const { return _lastAttacker; }
    /// Game time; minus infinity before the first attack.
    float LastAttackedTime() const { return _lastAttackedTime; }

    virtual float BaseArmor() const;
    float AdditionalArmor() const { return _additionalArmor; }
    void SetAdditionalArmor(float armor);
    float TotalArmor() const { return BaseArmor() + _additionalArmor; }

    Factions::Faction GetFaction() const final { return _factionModule.GetFaction(); }
    /// Friends and neutrals. Both are false for null.
    bool IsAlly(const Interfaces::IUnit* other) const;
    bool IsFriendly(const Interfaces::IUnit* other) const;

    Markers::MarkerType GetMarkerType() const final { return markerType; }
    Engine::Sprite GetMarkerIcon() const final { return _factionModule.GetMarkerIcon(); }

    Engine::Transform& GetTransform() const final { return Component::GetTransform(); }
    /// A ship's is its hull.
    Engine::Ref<Engine::Rigidbody> GetRigidbody() const { return _rigidbody; }
    Engine::Ref<Corvane::Components::Health::HealthComponent> GetHealthComponent() const final {
        return healthComponent;
    }
    Engine::Ref<StatusEffects::StatusEffectsController> GetStatusEffectsController() const {
        return statusEffectsController;
    }
    const std::shared_ptr<OutOfCombatTracker>& GetOutOfCombatTracker() const { return _outOfCombatTracker; }
    /// Null for the player.
    const Data::UnitModel* Model() const { return _model; }
    /// Null unless it is an enemy ship.
    virtual const Data::AIUnitModel* GetAIUnitModel() const { return nullptr; }

protected:
    /// Starts a life. The health is before the global multiplier; the offset is the bar's, in canvas units.
    void InitCore(const IUnitSpecialization& specialization, float health, Engine::Vector2 offset,
                  Factions::Faction faction);
    /// The final destruction.
    void DestroyUnit();
    void RaiseDefendersDefeated() { DefendersDefeated.Raise(); }
    /// A ship keeps it through InitCore.
    void SetOutOfCombatTracker(std::shared_ptr<OutOfCombatTracker> tracker) {
        _outOfCombatTracker = std::move(tracker);
    }

    void Awake() override;

    virtual Engine::Ref<Engine::Rigidbody> ResolveRigidbody();
    virtual void ResetInteractionState() {}
    virtual void ResetOnInitialize() {}
    virtual void ConfigureSecondaryBindings() {}
    virtual Engine::Ref<Hurtbox> ConfigureDamageRoutingForSpecialization();
    virtual Engine::Ref<Hurtbox> ResolveRemoteHurtbox() const { return nullptr; }
    virtual Engine::Ref<Engine::Rigidbody> ResolveDestructableRoot() const { return nullptr; }
    virtual void UpdateDamageVisual() {}
    virtual Engine::Vector3 GetHurtboxPosition() const;
    virtual void SetFaction(Factions::Faction faction) { _factionModule.Init(faction, nullptr, nullptr); }

    Engine::Event<> SpecializationConfigured;
    Engine::Event<> DefendersDefeated;
    Engine::Event<bool> InvulnerabilityChanged;
    Engine::Event<> Disabling;
    Engine::Event<> Destroying;
    Engine::Event<const Interfaces::IDamageSource&, float> DamageTaken; ///< With what got through.

    const Corvane::Game::GameSettings* _gameSettings = nullptr;
    Engine::Ref<VFX::DamageNumberSpawner> _damageNumberSpawner;
    const IUnitSpecialization* _specialization = &UnitSpecializations::Ship;
    const Data::UnitModel* _model = nullptr; ///< To be set before InitCore.
    Factions::FactionModule _factionModule;

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ApplySpecialization(const IUnitSpecialization& specialization);
    void ResetTransientState();
    void InitHealth(float health, Engine::Vector2 offset);
    void InitDamageRouting();
    void ResetStatusEffects();
    void UpdateShieldVisual();
    float ScaledHealth(float health) const;
    float AbsorbWithArmor(float damage);

    const Factions::Data::FactionsModel* _factionsModel = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::shared_ptr<OutOfCombatTracker> _outOfCombatTracker = std::make_shared<OutOfCombatTracker>();
    Engine::Ref<UnitEntity> _lastAttacker;
    float _lastAttackedTime = -Engine::Math::Infinity;
    float _additionalArmor = 0.0f;
    DestructionModule _destruction;
    DamageRoutingModule _damageRouting;
    UnitVisualModule _visualController;
    bool _isLastDamageFromPlayer = false;
    bool _isDead = false;
};

} // namespace Corvane::Units
