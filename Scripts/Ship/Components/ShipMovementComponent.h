#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Ship/Components/MovementContext.h"

#include <memory>
#include <optional>

namespace Engine {
class Rigidbody;
}

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Strategies::Input {
class IInputStrategy;
}

namespace Corvane::Ship::Components {

/// Sails a ship, the player's or anyone's: the wind drives it while someone steers, the rudder turns it, and the keel
/// keeps it from slipping sideways. Left alone, it drifts. Disabling it takes away all of these forces.
class ShipMovementComponent final : public Engine::Component {
public:
    /// How much of the sideways speed the keel takes, 0 to 1. It recovers by itself.
    float sideVelocityRemovalFactor = 1.0f;
    float speedMultiplier = 1.0f;
    float angularSpeedMultiplier = 1.0f;
    float combatAngularMultiplier = 1.0f;
    bool windDriftEnabled = true;

    void Construct(const Game::Wind& wind) { _wind = &wind; }

    /// It is inert until this is called.
    void Init(const MovementContext& context, Engine::Ref<Engine::Rigidbody> rigidbody,
              std::shared_ptr<Strategies::Input::IInputStrategy> input);
    void SetInput(std::shared_ptr<Strategies::Input::IInputStrategy> input) { _input = std::move(input); }
    /// Takes over the rudder, but not the sails, for as long as it is set.
    void SetForcedDirection(std::optional<Engine::Vector3> direction) { _forcedDirection = direction; }

    /// The speed it reaches in a fair wind; 0 before Init.
    float MaxVelocity() const { return _maxVelocity; }
    bool IsMove() const;

private:
    void FixedUpdate() override;

    void RemoveSideVelocity(Engine::Vector3 forward);
    void ApplyRotation(Engine::Vector3 direction);
    float SteeringAuthority() const;
    void ApplyMovement(Engine::Vector3 forward);
    void ApplyWindDrift();

    const Game::Wind* _wind = nullptr;
    MovementContext _context;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::shared_ptr<Strategies::Input::IInputStrategy> _input;
    std::optional<Engine::Vector3> _forcedDirection;
    float _maxVelocity = 0.0f;
    float _currentWindPower = 0.0f;
    bool _isInitialized = false;
};

} // namespace Corvane::Ship::Components
