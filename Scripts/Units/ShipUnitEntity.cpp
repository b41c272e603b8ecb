/*
 * Adds a hull, a crew and boarding to the common unit. InitShip stores the hull and boarding
 * settings and then starts the base initialisation, whose hooks read them. Damage reaches the crew
 * through the DamageTaken event, and a ship that goes down is first offered for boarding and
 * destroyed if that is refused. Boarding state lives in one module, while this class keeps health
 * bar, visuals and events in step with it.
 */
#include "Scripts/Units/ShipUnitEntity.h"

#include "Engine/Scene/PerRun.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/CrewBinder.h"
#include "Scripts/VFX/DamageNumberSpawner.h"

namespace Corvane::Units {

using namespace Engine;
using namespace Interfaces;

// Shared by all ships of one run; the state is held through PerRun instead of a plain static.
Event<ShipUnitEntity&>& ShipUnitEntity::OnAnyBecomeBoardable() {
    struct State {
        Event<ShipUnitEntity&> onAnyBecomeBoardable;
    };
    return PerRun<State>().onAnyBecomeBoardable;
}

ShipUnitEntity::ShipUnitEntity() {
    SpecializationConfigured.Add(this, &ShipUnitEntity::CheckBoardingRules);
    DefendersDefeated.Add(this, &ShipUnitEntity::HandleDefendersDefeated);
    InvulnerabilityChanged.Add(this, &ShipUnitEntity::HandleInvulnerabilityChanged);
    // Disabling and destroying both drop the crew subscription, so a dead crew cannot call back
    // into a ship that is gone.
    Disabling.Add(this, &ShipUnitEntity::ReleaseCrew);
    Destroying.Add(this, &ShipUnitEntity::ReleaseCrew);
    DamageTaken.Add(this, [this](const IDamageSource& source, float) { ApplyCrewDamage(source); });
}

void ShipUnitEntity::Construct(Sounds::AudioManager* audioManager, const Game::GameSettings& gameSettings,
                               VFX::DamageNumberSpawner* damageNumberSpawner,
                               const Factions::Data::FactionsModel& factionsModel, Game::Wind* wind) {
    UnitEntity::Construct(audioManager, gameSettings, damageNumberSpawner, factionsModel);
    _wind = wind;
}

void ShipUnitEntity::InitShip(Ref<Ship::ShipController> shipInstance, float health, Vector2 offset,
                              Factions::Faction faction, bool isBoardingEnabled, float crewPower) {
    // These fields are filled before InitCore because the overrides below, such as
    // ConfigureSecondaryBindings, read them.
    _shipInstance = shipInstance;
    _pendingCrewPower = crewPower;
    _pendingIsBoardingEnabled = isBoardingEnabled;
    InitCore(UnitSpecializations::Ship, health, offset, faction);
}

void ShipUnitEntity::Death() {
    // The tests run in this order on purpose: TryBecomeBoardable changes state, so it must not be
    // reached by a ship that is dead or still afloat. Success there spares the ship for now.
    if (!IsDead() && IsDown() && !TryBecomeBoardable()) {
        DestroyUnit();
    }
}

bool ShipUnitEntity::IsWithinCapsuleRange(const IUnit* target, float offset) const {
    return target != nullptr && _shipGeometry.IsWithinCapsuleRange(target->GetTransform(), offset);
}

void ShipUnitEntity::ForceDestroyAfterBoarding() {
    if (!IsDead()) {
        DestroyUnit();
    }
}

void ShipUnitEntity::SetBoardable(bool value) {
    // An unchanged value is ignored, so visuals and events are not raised twice. Unlike
    // TryBecomeBoardable, this sets the flag without asking the boarding rules.
    if (value != IsBoardable()) {
        _boarding.SetBoardableFlag(value);
        value ? HandleBecameBoardable() : ResetBoardableState();
    }
}

void ShipUnitEntity::ResetBoardableState() {
    _boarding.ResetFlags();
    _boarding.RaiseBoardableReset();
    // A dead ship's health display is left alone.
    if (!healthComponent->IsDead()) {
        healthComponent->SetBoardingVisibility(false, false);
    }
}

Ref<Rigidbody> ShipUnitEntity::ResolveRigidbody() {
    return _specialization->ResolveRigidbody(GetGameObject(), _shipInstance);
}

// A reused entity may get another hull, so its old size and its boarded mark are cleared.
void ShipUnitEntity::ResetOnInitialize() {
    _boarding.SetWasBoarded(false);
    _shipGeometry.ResetCache();
}

void ShipUnitEntity::ConfigureSecondaryBindings() {
    CrewBinder::Bind(crewComponent, *healthComponent, GetGameObject(), _pendingCrewPower,
                     {this, [this] { RaiseDefendersDefeated(); }}, *this);
}

Ref<Hurtbox> ShipUnitEntity::ConfigureDamageRoutingForSpecialization() {
    return _specialization->ConfigureDamageRouting(GetGameObject(), _shipInstance, *this);
}

Ref<Hurtbox> ShipUnitEntity::ResolveRemoteHurtbox() const {
    return _shipInstance ? _shipInstance->hurtbox : nullptr;
}

Ref<Rigidbody> ShipUnitEntity::ResolveDestructableRoot() const {
    return _shipInstance ? _shipInstance->root : nullptr;
}

void ShipUnitEntity::UpdateDamageVisual() {
    UnitVisualModule::UpdateShipDamageVisual(_shipInstance, healthComponent->Health(), healthComponent->MaxHealth());
}

Vector3 ShipUnitEntity::GetHurtboxPosition() const {
    return _shipInstance ? _shipInstance->hurtbox->GetTransform().Position() : UnitEntity::GetHurtboxPosition();
}

// Without crew power, or with boarding switched off, the rules are removed.
void ShipUnitEntity::CheckBoardingRules() {
    if (_pendingCrewPower <= 0.0f || !_pendingIsBoardingEnabled) {
        _boarding.SetRules(nullptr);
    }
}

void ShipUnitEntity::HandleDefendersDefeated() {
    // The ball that sank the ship may also finish its crew, and a wreck is no prize.
    if (!IsDead() && !_gameSettings->IsCrewlessBoardingEnabled()) {
        // The result is ignored: a refusal leaves the ship as it was, since its hull may still be
        // whole.
        TryBecomeBoardable();
    }
}

void ShipUnitEntity::HandleInvulnerabilityChanged(bool isInvulnerable) {
    if (crewComponent) {
        crewComponent->SetInvulnerable(isInvulnerable);
    }
}

void ShipUnitEntity::ReleaseCrew() {
    if (crewComponent) {
        crewComponent->OnCrewDead.RemoveAll(this);
    }
}

void ShipUnitEntity::ApplyCrewDamage(const IDamageSource& source) {
    // Sources without crew damage fail this cast and hurt the hull alone.
    const auto* const crewSource = dynamic_cast<const Crew::ICrewDamageSource*>(&source);
    if (crewSource == nullptr || !crewComponent || !crewComponent->IsActiveAndEnabled()) {
        return;
    }
    // Health changes are signed: crew damage of 5 is passed as -5, while the number shown stays 5.
    crewComponent->ChangeHealth(-crewSource->CrewDamage());
    if (_damageNumberSpawner) {
        _damageNumberSpawner->Show(GetHurtboxPosition(), crewSource->CrewDamage(), DamageType::Crew, this);
    }
}

// An empty hull always counts. A dead crew counts just when crewless boarding is off and the ship
// neither is nor was boarded; otherwise a ship that lost its crew in a boarding would go down for
// it.
bool ShipUnitEntity::IsDown() const {
    if (healthComponent && healthComponent->Health() <= 0.0f) {
        return true;
    }
    return crewComponent && crewComponent->IsDead() && !_gameSettings->IsCrewlessBoardingEnabled() && !IsBoarded() &&
           !WasBoarded();
}

bool ShipUnitEntity::TryBecomeBoardable() {
    if (!_boarding.TryBecomeBoardable(healthComponent.Get(), crewComponent.Get())) {
        return false;
    }
    HandleBecameBoardable();
    return true;
}

// Reached from both TryBecomeBoardable and SetBoardable, with the flag already set. Listeners are
// told last, so they see the health bar and visuals already changed.
void ShipUnitEntity::HandleBecameBoardable() {
    healthComponent->SetBoardingVisibility(true, _boarding.State().IsSafeBoarding());
    UnitVisualModule::ApplyBoardingShipVisuals(_shipInstance);
    _specialization->HandleBecameBoardable(GetGameObject());
    _boarding.RaiseBecomeBoardable();
    OnAnyBecomeBoardable().Raise(*this);
}

} // namespace Corvane::Units
