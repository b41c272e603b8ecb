#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Transform.h"
#include "Tools/Drive/Autoplay/Navigator.h"

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// The captain's hand on the joystick. The camera looks north, so a course on the sea is a deflection of the stick.
/// Letting go fires whichever side has a target.
class Helm {
public:
    /// Which side is to bear on a ship that is engaged.
    enum class Broadside { Nearer, Larboard, Starboard };

    explicit Helm(Driver& driver) : _driver(&driver), _navigator(driver) {}

    /// Holds the stick towards this point of the sea, when the joystick can be reached; less far for less sail.
    void SteerFor(Engine::Vector3 point, float throttle = 1.0f);
    /// Heads for it by a way round the land.
    void SailTo(Engine::Vector3 point);
    /// Heads for a place on land by a way to its landing, round its island when that faces away.
    void LandAt(Engine::Vector3 place);
    /// Keeps the target off one side, so that a broadside bears on it, at about this distance in metres: circles one
    /// that lies still, and comes alongside one under way. The velocity is in metres per second.
    void Engage(Engine::Vector3 target, Engine::Vector3 velocity, float distance,
                Broadside broadside = Broadside::Nearer);
    /// Comes up beside a ship at its own heading and edges in until the hulls touch, where the crews fight.
    void LayAlongside(const Engine::Transform& target);
    /// Lets go, which fires the guns that bear.
    void LetGo();
    /// Lets go, after a touch of the stick when it was not held: a volley from whatever bears.
    void Fire();

private:
    /// At full sail, or slower for a shorter deflection.
    void Steer(Engine::Vector2 course, float throttle = 1.0f);
    /// Round it, with it to larboard or to starboard.
    void Circle(Engine::Vector3 target, float distance, bool isToLarboard);

    Driver* _driver;
    Navigator _navigator;
};

} // namespace Drive::Autoplay
