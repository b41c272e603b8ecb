#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Ship/Data/ShipType.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Corvane::Game {

/// What has happened since the player last left port. None of it is saved.
class SessionContext {
public:
    static bool WasDefeated() { return Get().wasDefeated; }
    static void SetDefeated() { Get().wasDefeated = true; }

    /// Tutorials play with fixed tuning, whatever the remote configuration says.
    static bool IsTutorial() { return Get().isTutorial; }
    static void SetTutorial() { Get().isTutorial = true; }

    static std::optional<Ship::Data::ShipType> HighestShipTypeKilled() { return Get().highestShipTypeKilled; }

    static void RegisterShipKilled(Ship::Data::ShipType type) {
        if (Get().highestShipTypeKilled < type) {
            Get().highestShipTypeKilled = type;
        }
    }

    /// Where sounds without a place of their own are played.
    static Engine::Ref<Engine::Transform> AudioListenerTransform() { return Get().audioListenerTransform; }
    static void SetAudioListenerTransform(Engine::Ref<Engine::Transform> transform) {
        Get().audioListenerTransform = transform;
    }

    /// Keeps the listener.
    static void Clear() { Get() = {.audioListenerTransform = AudioListenerTransform()}; }

private:
    struct State {
        bool wasDefeated = false;
        bool isTutorial = false;
        std::optional<Ship::Data::ShipType> highestShipTypeKilled;
        Engine::Ref<Engine::Transform> audioListenerTransform;
    };

    static State& Get() { return Engine::PerRun<State>(); }
};

} // namespace Corvane::Game
