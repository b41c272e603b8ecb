#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Component;
}

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

/// A new player on the first voyage, who knows only what the screen shows: its popups, arrows, hints and hand. It
/// steers for whatever the arrows point at, comes broadside to a ship, and lets go where a hint says so.
class FirstVoyage {
public:
    explicit FirstVoyage(Driver& driver) : _driver(&driver) {}

    /// Where the arrows lead; null when nothing is marked.
    static Engine::Ref<Engine::Component> Goal();

    /// The lesson that is being taught, from 0.
    static int CurrentStage();

    /// Acts once and lets a quarter of a second pass.
    void Sail();

private:
    Driver* _driver;
};

} // namespace Drive::Autoplay
