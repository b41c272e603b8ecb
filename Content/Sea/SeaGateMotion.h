#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace Content {

/// The animators of a sea gate. Each has the trigger "Open" and a clip "open".
struct SeaGateMotion {
    Engine::Ref<Engine::Animator> doors; ///< Lets ships through from the moment it starts.
    std::vector<Engine::Ref<Engine::Animator>> keys;

    /// For a sea gate that PlaceLand has made.
    static SeaGateMotion AddTo(Engine::GameObject& gate);
};

} // namespace Content
