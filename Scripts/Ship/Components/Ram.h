#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Interfaces/IDamageSource.h"

namespace Engine {
class Rigidbody;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Game {
class GameSettings;
class VibrationController;
} // namespace Corvane::Game

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::VFX {
class ShakeSource;
}

namespace Corvane::Ship::Components {

/// The bow of a ship, which harms whatever it is driven into fast and nearly head-on. It sits on the hull's body,
/// facing the way the ship does, and does nothing until Init.
class Ram final : public Engine::Component, public Interfaces::IDamageSource, public Crew::ICrewDamageSource {
public:
    float balancePercent = 0.15f; ///< The share of its own ship's health that it deals, when it has no ram damage.
    float angleTolerance = 30.0f; ///< Degrees off head-on that still count.

    Engine::Event<> OnRam;

    void Construct(const Game::VibrationController& vibrationController) {
        _vibrationController = &vibrationController;
    }

    /// The body is the ship's root. A ram damage of 0 stands for the ship model's.
    void Init(Engine::Ref<Corvane::Components::Health::HealthComponent> health, Engine::Ref<Hurtbox> hurtbox,
              Engine::Ref<Engine::Rigidbody> rigidbody, const Data::ShipModel& shipModel,
              Sounds::AudioManager& audioManager, const Game::GameSettings& gameSettings, float damageMultiplier,
              float ramDamage);
    void SetRamDamage(float ramDamage) { _ramDamage = ramDamage; }
    /// The ship's velocity before this step's contacts slowed it.
    Engine::Vector3 PreCollisionVelocity() const { return _preCollisionVelocity; }

    bool IsPlayer() const override { return _isPlayer; }
    Interfaces::DamageType GetDamageType() const override { return Interfaces::DamageType::Physical; }
    Engine::Ref<Units::UnitEntity> Attacker() const override { return _ownerEntity; }
    float CrewDamage() const override { return _crewDamage; }

private:
    void FixedUpdate() override { SampleVelocity(); }
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void SampleVelocity();
    bool IsHardEnough(Engine::Vector3 relativeVelocity, Engine::Vector3 normal) const;
    void DealDamage(Hurtbox& victim);
    void PushApart(Engine::Rigidbody& other, Engine::Vector3 normal, float closingSpeed) const;
    void PlayFeedback(const Hurtbox& victim) const;

    const Game::VibrationController* _vibrationController = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    const Data::ShipModel* _shipModel = nullptr;
    Sounds::AudioManager* _audioManager = nullptr;
    Engine::Ref<Corvane::Components::Health::HealthComponent> _healthComponent;
    Engine::Ref<Hurtbox> _hurtbox;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<VFX::ShakeSource> _impulseSource;
    Engine::Ref<Units::UnitEntity> _ownerEntity;
    Engine::Vector3 _preCollisionVelocity;
    double _lastHitTime = -Engine::Math::Infinity;
    float _damageMultiplier = 1.0f;
    float _ramDamage = 0.0f;
    float _crewDamage = 0.0f; ///< Of the hit being dealt.
    bool _isPlayer = false;
};

} // namespace Corvane::Ship::Components
