#pragma once

#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Interfaces/IShipUnit.h"
#include "Scripts/Units/BoardingModule.h"
#include "Scripts/Units/ShipGeometryModule.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units {

/// The unit of a ship. It adds the hull it sails, a crew, and the choice between sinking and striking its flag.
class ShipUnitEntity : public UnitEntity, public Interfaces::IShipUnit {
public:
    static Engine::Event<ShipUnitEntity&>& OnAnyBecomeBoardable();

    Engine::Ref<Crew::CrewComponent> crewComponent; ///< May be empty.

    ShipUnitEntity();

    void Construct(Sounds::AudioManager* audioManager, const Corvane::Game::GameSettings& gameSettings,
                   VFX::DamageNumberSpawner* damageNumberSpawner, const Factions::Data::FactionsModel& factionsModel,
                   Corvane::Game::Wind* wind);

    /// For a life that may end in a boarding, call this before each InitShip.
    void SetBoardingRules(const Crew::Rules::IBoardingRules* rules) { _boarding.SetRules(rules); }
    /// Starts a life. The offset is the health bar's, in canvas units.
    void InitShip(Engine::Ref<Ship::ShipController> shipInstance, float health, Engine::Vector2 offset,
                  Factions::Faction faction, bool isBoardingEnabled, float crewPower);

    /// A ship that is down becomes boardable if its rules say so and it is not yet; otherwise it is destroyed.
    void Death() override;

    Engine::Ref<Ship::ShipController> ShipInstance() const final { return _shipInstance; }
    float GetShipLength() const final { return _shipGeometry.GetLength(); }
    float GetShipWidth() const final { return _shipGeometry.GetWidth(); }
    bool IsWithinCapsuleRange(const Interfaces::IUnit* target, float offset) const final;
    bool IsAlly(const Interfaces::IUnit* other) const final { return UnitEntity::IsAlly(other); }
    bool IsFriendly(const Interfaces::IUnit* other) const final { return UnitEntity::IsFriendly(other); }
    void ForceDestroyAfterBoarding() final;

    Engine::Ref<Crew::CrewComponent> GetCrewComponent() const final { return crewComponent; }

    bool IsBoardable() const final { return _boarding.State().isBoardable; }
    bool IsBoarded() const final { return _boarding.State().isBoarded; }
    void SetBoarded(bool isBoarded) final { _boarding.SetBoarded(isBoarded); }
    bool WasBoarded() const final { return _boarding.State().wasBoarded; }
    void SetWasBoarded(bool wasBoarded) final { _boarding.SetWasBoarded(wasBoarded); }
    bool CanBecomeBoardable() const final { return _boarding.CanBecomeBoardable(IsDead()); }
    void SetBoardable(bool value) final;
    void ResetBoardableState() final;
    void HideBoardingVisuals() final { _boarding.RaiseBoardingStarted(); }

private:
    Engine::Ref<Engine::Rigidbody> ResolveRigidbody() override;
    void ResetInteractionState() override { _boarding.ResetFlags(); }
    void ResetOnInitialize() override;
    void ConfigureSecondaryBindings() override;
    Engine::Ref<Hurtbox> ConfigureDamageRoutingForSpecialization() override;
    Engine::Ref<Hurtbox> ResolveRemoteHurtbox() const override;
    Engine::Ref<Engine::Rigidbody> ResolveDestructableRoot() const override;
    void UpdateDamageVisual() override;
    Engine::Vector3 GetHurtboxPosition() const override;
    void SetFaction(Factions::Faction faction) override { _factionModule.Init(faction, _shipInstance, _wind); }

    void CheckBoardingRules();
    void HandleDefendersDefeated();
    void HandleInvulnerabilityChanged(bool isInvulnerable);
    void ReleaseCrew();
    void ApplyCrewDamage(const Interfaces::IDamageSource& source);
    bool IsDown() const;
    bool TryBecomeBoardable();
    void HandleBecameBoardable();

    BoardingModule _boarding{*this};
    Engine::Ref<Ship::ShipController> _shipInstance;
    ShipGeometryModule _shipGeometry{*this};
    bool _pendingIsBoardingEnabled = false;
    float _pendingCrewPower = 0.0f;
    Engine::Ref<Corvane::Game::Wind> _wind;
};

} // namespace Corvane::Units
