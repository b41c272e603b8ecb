#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

#include <memory>
#include <optional>

namespace Engine {
class CanvasGroup;
class Text;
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

/// The label that pops up over a ship whose crew has given in.
class PoolableCapturedText final : public PoolingSystem::PoolableObject {
public:
    PoolingSystem::PoolController* pool = nullptr;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> textMesh;
    float heightOffset = 180.0f; ///< Canvas units above a target.

    PoolableCapturedText();
    ~PoolableCapturedText() override;

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    void SetTarget(Engine::Ref<Engine::Transform> target);
    void SetTargetPosition(Engine::Vector3 position);
    /// Returns to its pool after that many real seconds.
    void PlayAnimation(float duration);
    void ReturnToPool();

private:
    void Update() override;
    void KillTweens() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Engine::Transform> _target;
    std::optional<Engine::Vector3> _staticPosition;
    std::unique_ptr<UI::WorldFollower> _follower;
    Engine::Tween _fadeTween;
    Engine::Tween _scaleTween;
    Engine::Tween _delayedReturnTween;
};

} // namespace Corvane::VFX
