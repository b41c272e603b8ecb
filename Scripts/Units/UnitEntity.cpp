/*
 * Carries a unit through its lives. Awake builds the faction module and binds the health events,
 * then InitCore sets up each life in a fixed order. Hits enter through GetDamage, which may weaken
 * them before they reach the health component; its death event leads to Death and from there to
 * DestroyUnit. The flag _isDead marks the final destruction and is kept apart from an empty health
 * component, so a derived unit can be out of health without being destroyed yet.
 */
#include "Scripts/Units/UnitEntity.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/VFX/DamageNumberSpawner.h"

namespace Corvane::Units {

using namespace Engine;
using namespace Interfaces;

// Must run before Awake, which hands _factionsModel to the faction module. The settings and the
// factions model are kept by address, so both must outlive the unit.
void UnitEntity::Construct(Sounds::AudioManager* audioManager, const Game::GameSettings& gameSettings,
                           VFX::DamageNumberSpawner* damageNumberSpawner,
                           const Factions::Data::FactionsModel& factionsModel) {
    _audioManager = audioManager;
    _gameSettings = &gameSettings;
    _damageNumberSpawner = damageNumberSpawner;
    _factionsModel = &factionsModel;
}

void UnitEntity::GetDamage(const IDamageSource& source, float damage) {
    if (_isDead || healthComponent->IsDead()) {
        return;
    }
    // Armour acts before the friendly fire multiplier, and the order changes the result: a
    // physical hit of 100 against armour 30 with a multiplier of 0.5 gives 35, while the reverse
    // order would give 20.
    if (source.GetDamageType() == DamageType::Physical) {
        damage = AbsorbWithArmor(damage);
    }
    if (const auto faction = source.SourceFaction(); faction && _factionModule.IsFriendly(*faction)) {
        damage *= _gameSettings->friendlyFireDamageMultiplier;
    }
    // A hit without an attacker, or one the unit deals to itself, leaves the earlier attacker and
    // time in place.
    if (const Ref<UnitEntity> attacker = source.Attacker(); attacker && attacker != this) {
        _lastAttacker = attacker;
        _lastAttackedTime = Time::GameTime();
    }
    _isLastDamageFromPlayer = source.IsPlayer();
    OnDamage.Raise();

    // This can run Death before it returns, so the attacker and the player flag are stored first
    // for whoever handles the death. The lines below must cope with a unit that is already
    // destroyed.
    healthComponent->ChangeHealth(-damage);

    if (source.ShowDamageNumber() && _damageNumberSpawner) {
        _damageNumberSpawner->Show(GetHurtboxPosition(), damage, source.GetDamageType(), this);
    }
    DamageTaken.Raise(source, damage);
    _outOfCombatTracker->NotifyDamageReceived();
    _visualController.PlayHitSound(source, GetHurtboxPosition(), healthComponent->IsDead());
}

void UnitEntity::Death() {
    // A call while health remains, or after the destruction, does nothing.
    if (!_isDead && healthComponent && healthComponent->Health() <= 0.0f) {
        DestroyUnit();
    }
}

void UnitEntity::SilenceDestroy() {
    ResetInteractionState();
    healthComponent->Init(0.0f);
    healthComponent->Kill();
    healthComponent->SetForceHidden(true);
    _destruction.ResolveFallback(GetGameObject());
    _destruction.SilentDestroy();
    _isDead = true;
}

// Expects health before the global multiplier, like InitCore. It keeps the specialization, faction
// and last attacker of the previous life, so InitCore must have run once.
void UnitEntity::Restore(float health) {
    _isDead = false;
    ResetInteractionState();
    healthComponent->Init(ScaledHealth(health));
    healthComponent->SetForceHidden(false);
    _destruction.ResolveFallback(GetGameObject());
    _destruction.ResetState();
    // Whether OnDisable has already unsubscribed is not known here, so the routing is released
    // before it is bound again.
    _damageRouting.Unsubscribe();
    _damageRouting.Subscribe();
    _destruction.Init(ResolveDestructableRoot());
    UpdateDamageVisual();
    ResetStatusEffects();
}

void UnitEntity::SetInvulnerable(bool isInvulnerable) {
    if (healthComponent) {
        healthComponent->SetInvulnerable(isInvulnerable);
    }
    // Raised even when the value did not change, so each InitCore sends a false through
    // ResetTransientState.
    InvulnerabilityChanged.Raise(isInvulnerable);
}

float UnitEntity::BaseArmor() const {
    // The cast of a null model gives null, so a unit without a model has no base armour.
    const auto* const armored = dynamic_cast<const Data::IArmoredModel*>(_model);
    return armored != nullptr ? armored->Armor() : 0.0f;
}

void UnitEntity::SetAdditionalArmor(float armor) {
    // Replaces the former bonus; nothing accumulates.
    _additionalArmor = armor;
    UpdateShieldVisual();
}

bool UnitEntity::IsAlly(const IUnit* other) const {
    const auto* const member = dynamic_cast<const IFactionMember*>(other);
    return member != nullptr && _factionModule.IsAlly(member->GetFaction());
}

bool UnitEntity::IsFriendly(const IUnit* other) const {
    const auto* const member = dynamic_cast<const IFactionMember*>(other);
    return member != nullptr && _factionModule.IsFriendly(member->GetFaction());
}

// The specialization goes first because the destruction, health and default routing steps read it.
// _model must already be set, since the health bar override and the base armour come from it. The
// damage visual follows InitHealth so that it can show the new health.
void UnitEntity::InitCore(const IUnitSpecialization& specialization, float health, Vector2 offset,
                          Factions::Faction faction) {
    ApplySpecialization(specialization);
    ResetTransientState();
    InitHealth(health, offset);
    ConfigureSecondaryBindings();
    InitDamageRouting();
    _destruction.Init(ResolveDestructableRoot());
    _destruction.ResetState();
    SetFaction(faction);
    UpdateDamageVisual();
    ResetStatusEffects();
}

void UnitEntity::DestroyUnit() {
    ResetInteractionState();
    healthComponent->Kill();
    healthComponent->SetForceHidden(true);
    // Set before OnDeath is raised, so listeners already see IsDead() as true.
    _isDead = true;
    OnDeath.Raise();
    _visualController.PlayDestroySound(GetHurtboxPosition());
    _destruction.Destroy();
}

void UnitEntity::Awake() {
    // This assignment discards any faction set earlier, so InitCore must come after Awake.
    _factionModule = Factions::FactionModule(_factionsModel);
    if (healthComponent) {
        // Death and UpdateDamageVisual are virtual, so these bindings reach the overrides of a
        // derived unit.
        healthComponent->OnDeath.Add(this, &UnitEntity::Death);
        healthComponent->OnHealthChanged.Add(this, &UnitEntity::UpdateDamageVisual);
    }
}

Ref<Rigidbody> UnitEntity::ResolveRigidbody() {
    return _specialization->ResolveRigidbody(GetGameObject(), nullptr);
}

Ref<Hurtbox> UnitEntity::ConfigureDamageRoutingForSpecialization() {
    return _specialization->ConfigureDamageRouting(GetGameObject(), nullptr, *this);
}

Vector3 UnitEntity::GetHurtboxPosition() const {
    return GetTransform().Position();
}

void UnitEntity::Update() {
    _outOfCombatTracker->Update();
    _visualController.Update();
}

void UnitEntity::OnDisable() {
    // Enabling the object again does not restore the routing; only InitCore or Restore binds it
    // anew.
    _damageRouting.Unsubscribe();
    Disabling.Raise();
}

void UnitEntity::OnDestroy() {
    Destroying.Raise();
    _outOfCombatTracker->Dispose();
}

void UnitEntity::ApplySpecialization(const IUnitSpecialization& specialization) {
    _visualController.Init(_audioManager);
    _specialization = &specialization;
    _rigidbody = ResolveRigidbody();
    SpecializationConfigured.Raise();
}

void UnitEntity::ResetTransientState() {
    _destruction.ResolveFromSpecialization(*_specialization, GetGameObject());
    ResetInteractionState();
    _isDead = false;
    ResetOnInitialize();
    _isLastDamageFromPlayer = false;
    _lastAttacker = nullptr;
    SetInvulnerable(false);
    _visualController.ResetHitSoundThrottle();
}

void UnitEntity::InitHealth(float health, Vector2 offset) {
    _outOfCombatTracker = _specialization->ResolveOutOfCombatTracker(_outOfCombatTracker);
    healthComponent->SetOutOfCombatTracker(_outOfCombatTracker);
    healthComponent->SetPrefabOverride(_model != nullptr ? _model->healthBarPrefabOverride
                                                         : Template<UI::Health::AttachedHealthBar>());
    healthComponent->Init(ScaledHealth(health));
    healthComponent->SetHPBarParams(Vector3::FromXY(offset), 1.0f);
    UpdateShieldVisual(); // The bar may have served an armoured ship before.
}

void UnitEntity::InitDamageRouting() {
    _damageRouting.Unsubscribe(); // A revived unit was never disabled.
    const Ref<Hurtbox> localHurtbox = ConfigureDamageRoutingForSpecialization();
    _damageRouting.Configure(localHurtbox, ResolveRemoteHurtbox(), *this);
}

void UnitEntity::ResetStatusEffects() {
    if (statusEffectsController) {
        statusEffectsController->ResetEffects();
    }
}

void UnitEntity::UpdateShieldVisual() {
    if (healthComponent) {
        healthComponent->EnableShield(TotalArmor() > 0.0f);
    }
}

float UnitEntity::ScaledHealth(float health) const {
    // With a multiplier of 1.5, a health of 100 becomes 150, but stays 100 in the tutorial.
    return Game::SessionContext::IsTutorial() ? health : health * _gameSettings->globalHealthMultiplier;
}

float UnitEntity::AbsorbWithArmor(float damage) {
    // Armour takes its own value in damage up to the cap. Of a hit of 100, armour 30 lets 70
    // through, while armour 90 is held to 75 and lets 25 through.
    const float absorbed = std::min(TotalArmor(), MaxArmorReduction * damage);
    if (absorbed > 0.0f) {
        healthComponent->BounceShield();
    }
    return std::max(damage - absorbed, 0.0f);
}

} // namespace Corvane::Units
