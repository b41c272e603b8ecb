#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
class Rigidbody;
} // namespace Engine

namespace Corvane::Interfaces {
class IDestructable;
}

namespace Corvane::Units {

class IUnitSpecialization;

/// Breaks up a unit's body, once in each life. A unit need not have one.
class DestructionModule {
public:
    void ResolveFromSpecialization(const IUnitSpecialization& specialization, Engine::GameObject& owner);
    /// Takes the owner's own body, or else the first below it.
    void ResolveFallback(Engine::GameObject& owner);
    void Init(Engine::Ref<Engine::Rigidbody> root);
    void ResetState();
    void Destroy();
    void SilentDestroy();

private:
    Engine::Ref<Interfaces::IDestructable> _destructable;
};

} // namespace Corvane::Units
