#pragma once

#include "Content/Game/GameOptions.h"
#include "Engine/Scene/Runtime.h"

namespace Content {

/// One run of the whole game, put together the same way for the window, the driver and the tests. Making it opens the
/// player's data and starts an empty engine; destroying it is an orderly quit.
class Game {
public:
    /// The clock must outlive it. Throws, in words for the player, when the data folder cannot be used.
    Game(Engine::Clock& clock, GameOptions options);

    /// Makes the project's services and registers the scenes.
    void Install();

    /// Asks for the first scene, which the next frame loads.
    void Begin();

    Engine::Runtime& GetRuntime() { return _runtime; }
    Platform::LocalServices& Services() { return _services; }

private:
    GameOptions _options;
    Platform::LocalServices _services;
    Engine::Runtime _runtime; ///< Last, so that the destroy hooks can still save.
};

} // namespace Content
