/*
 * A pooled label that follows a target from SetTarget until it is returned. Construct has to come
 * before SetTarget, which reads the translation through the service.
 */
#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/VFX/VFXType.h"

namespace Engine {
class WorldText;
}

namespace PoolingSystem {
class VFXPool;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::VFX {

/// The label that blinks over a ship that can be boarded.
class PoolableBoardingText final : public PoolingSystem::PoolableObject {
public:
    VFXType type = VFXType::BoardingText;
    // Not owned. Needed by the time the label returns, which Update also does by itself.
    PoolingSystem::VFXPool* pool = nullptr;
    Engine::Ref<Engine::WorldText> label;
    std::string textKey;
    // Added in world space, so it does not turn with the ship.
    Engine::Vector3 offset{0.0f, 25.0f, 0.0f};

    void Construct(Services::Localization::LocalizationService& localization) { _localization = &localization; }

    void SetTarget(Engine::Ref<Engine::Transform> target);
    void ReturnToPool();
    void OnDespawn() override;

private:
    void Update() override;

    const Services::Localization::LocalizationService* _localization = nullptr;
    // While this is empty, Update sends the label back to the pool.
    Engine::Ref<Engine::Transform> _target;
    Engine::Tween _blinkTween;
};

} // namespace Corvane::VFX
