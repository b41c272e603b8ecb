#pragma once

#include "Engine/Core/Vector3.h"

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// The captain's hand on the joystick. The camera looks north, so a course on the sea is a deflection of the stick.
/// Letting go fires whichever side has a target.
class Helm {
public:
    explicit Helm(Driver& driver) : _driver(&driver) {}

    /// Holds the stick towards this point of the sea, when the joystick can be reached.
    void SteerFor(Engine::Vector3 point);
    /// Keeps the target off one side, so that a broadside bears on it: circles it at about this distance, in metres.
    void Circle(Engine::Vector3 target, float distance);
    /// Lets go, which fires the guns that bear.
    void LetGo();

private:
    void Steer(Engine::Vector2 course);

    Driver* _driver;
};

} // namespace Drive::Autoplay
