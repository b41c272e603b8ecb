#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Rigidbody;
}

namespace Corvane::Interfaces {

/// The body of a unit, which breaks up when the unit dies.
class IDestructable {
public:
    virtual ~IDestructable() = default;
    /// Buildings have no root body.
    virtual void Init(Engine::Ref<Engine::Rigidbody> root) = 0;
    virtual void Destroy(bool launchDebris) = 0;
    virtual void ResetState() = 0;
    /// Whether it still throws debris when its unit is destroyed silently. Ships do; buildings answer false.
    virtual bool HasDebrisWhenSilent() const { return true; }
};

} // namespace Corvane::Interfaces
