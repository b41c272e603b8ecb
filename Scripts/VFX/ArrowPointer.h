#pragma once

#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/VFX/VFXType.h"

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::VFX {

/// An arrow that hangs over something worth sailing to.
class ArrowPointer final : public PoolingSystem::PoolableObject {
public:
    VFXType type = VFXType::ArrowPointer;
    PoolingSystem::VFXPool* pool = nullptr;
    float pointerHeight = 25.0f; ///< Above the sea.

    void SetTarget(Engine::Ref<Engine::Transform> target);
    void ReturnToPool();

private:
    void Update() override;

    Engine::Ref<Engine::Transform> _target;
};

} // namespace Corvane::VFX
