#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Corvane::Structures {

/// A ship has several colliders, which cross a zone's edge one by one. This makes one visit of them.
class ZoneVisit {
public:
    /// Whether it is the first one inside.
    bool Enter(Engine::Collider& collider);
    /// Whether it was the last one inside.
    bool Exit(Engine::Collider& collider);

private:
    void Forget(const Engine::Collider& collider);

    std::vector<Engine::Ref<Engine::Collider>> _inside;
};

} // namespace Corvane::Structures
