/*
 * Declares a pooled icon that borrows its pool and screen manager by raw pointer and owns its
 * follower.
 */
#pragma once

#include "Engine/Tween/Tween.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Corvane::UI {
class WorldFollower;
}

namespace PoolingSystem {
class PoolController;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::VFX {

/// Blinks over the player's health bar when the last of the crew has fallen.
class PoolableNoCrewIcon final : public PoolingSystem::PoolableObject {
public:
    PoolingSystem::PoolController* pool = nullptr;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    PoolableNoCrewIcon();
    // Defined in the .cpp, where WorldFollower is a complete type; unique_ptr cannot delete it
    // from the forward declaration here.
    ~PoolableNoCrewIcon() override;

    // Has to run before SetTarget, which dereferences the manager.
    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    void SetTarget(Engine::Transform& target);
    void ReturnToPool();

private:
    void Update() override;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Engine::Transform> _target;
    // Empty when the target has no health bar; Update then leaves the placing to the follower.
    Engine::Ref<Engine::RectTransform> _hpBarTransform;
    std::unique_ptr<UI::WorldFollower> _follower;
    Engine::Tween _blinkTween;
};

} // namespace Corvane::VFX
