/*
 * Handles the first contact with a buoy: it plays a flash above it and then calls the virtual
 * Trigger.
 */
#include "Scripts/Tutorial/Buoy.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/VFX/PoolableVFX.h"

namespace Corvane::Tutorial {

using namespace Engine;

namespace {
constexpr float FlashHeight = 5.0f;
}

void Buoy::OnTriggerEnter(Collider&) {
    // Sets the flag and reads its old value in one step, so later contacts end here. Nothing in
    // this class resets it.
    if (std::exchange(_isTriggered, true)) {
        return;
    }
    fxPool->GetFromPool<VFX::PoolableVFX>(VFX::VFXType::Flash)
        ->Play(GetTransform().Position() + Vector3::Up * FlashHeight, 1.0f);
    Trigger();
}

} // namespace Corvane::Tutorial
