#pragma once

#include "Engine/Core/Vector2.h"

#include <optional>
#include <string>
#include <string_view>

namespace Drive {

class Driver;

/// A player's hands. All goes through Input and the hit test as real touches do, and takes the few frames that it
/// takes. Points are screen pixels from the bottom-left corner. The joystick has a finger of its own, so the other one
/// can tap while it is held.
class Fingers {
public:
    explicit Fingers(Driver& driver) : _driver(&driver) {}

    /// See Widgets for the names. Throws when it is hidden or covered; a locked control is tapped, to no effect.
    void Tap(std::string_view name);
    void Tap(Engine::Vector2 point);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = 0.25);

    /// Touches the middle of the active rectangle whose name ends in "Joystick", unless it is held already, and moves
    /// out to this share of full travel: x right, y up, each -1..1.
    void Stick(Engine::Vector2 deflection);
    void Release();

    /// Whether Stick would work.
    bool CanSteer() const;
    /// Whether the joystick is held.
    bool IsSteering() const { return _stickOrigin.has_value(); }

    /// Into the field that is being edited.
    void Type(std::string text);

    /// For when the touches have ended by other means.
    void Forget() { _stickOrigin.reset(); }

private:
    void Press(int finger, Engine::Vector2 point);

    Driver* _driver;
    std::optional<Engine::Vector2> _stickOrigin;
    Engine::Vector2 _stickPosition;
};

} // namespace Drive
