#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Corvane::Ship::Components {
class ShipMovementComponent;
}

namespace Corvane::Strategies::Input {
class IInputStrategy;
}

namespace Corvane::Units::Player::Components {

/// Backs the player's ship off land that holds its bow. Ships sail only ahead, so one that ran bow first into a notch
/// narrower than its length, between a jetty and a beach say, could neither turn in it nor leave it. When the stick
/// points aft while the hull lies against land and the ship has made hardly any way for a while, it is warped astern
/// with its rudder held, its sails taken aback, some way back the way it came. In open water the stick turns the ship
/// as always.
class HeldBowRelease final {
public:
    static constexpr float HeldSeconds = 1.5f;      ///< With hardly any way made, before the ship backs.
    static constexpr float HeldDistance = 3.0f;     ///< Units: less than this in that time is hardly any way.
    static constexpr float TouchSeconds = 0.1f;     ///< How long a contact with land is remembered.
    static constexpr float BackingSeconds = 10.0f;  ///< Of each spell astern, at most.
    static constexpr float BackingDistance = 20.0f; ///< Units astern, after which the spell ends.
    static constexpr float BackingSpeed = 3.5f;     ///< Units per second astern, at most.
    static constexpr float BackingPull = 4.0f;      ///< Units per second squared.

    /// Once per physics step, after the edge of the chart has had its say: while the ship backs, it holds the rudder.
    void Tick(Engine::Rigidbody& body, Ship::Components::ShipMovementComponent& movement,
              const Strategies::Input::IInputStrategy* input);

    /// Each contact of the hull, after the physics step.
    void NoteContact(const Engine::Collider& other);

    bool IsBacking() const { return _backingSeconds > 0.0f; }

private:
    void Restart(const Engine::Rigidbody& body);
    void StopBacking(Ship::Components::ShipMovementComponent& movement);

    Engine::Vector3 _heldAt;
    double _lastLandContact = -1.0; ///< Game time, seconds.
    float _heldSeconds = 0.0f;
    float _backingSeconds = 0.0f;
    Engine::Vector3 _backingHeading;
    float _speedMultiplier = 1.0f; ///< The sails' own, given back when the spell astern ends.
};

} // namespace Corvane::Units::Player::Components
