/*
 * Follows its target in x and z at a fixed height, and forgets it before going back to the pool.
 */
#include "Scripts/VFX/ArrowPointer.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"

namespace Corvane::VFX {

using namespace Engine;

void ArrowPointer::SetTarget(Ref<Transform> target) {
    _target = target;
    // Places the arrow at once instead of on the next frame.
    Update();
}

void ArrowPointer::ReturnToPool() {
    _target = nullptr;
    pool->ReturnToPool(*this, type);
}

void ArrowPointer::Update() {
    if (_target) {
        GetTransform().SetPosition(_target->Position().WithY(pointerHeight));
    }
}

} // namespace Corvane::VFX
