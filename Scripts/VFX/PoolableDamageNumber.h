#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace PoolingSystem {
class PoolController;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::VFX {

/// A number that rises from where a hit landed, and fades.
class PoolableDamageNumber final : public PoolingSystem::PoolableObject {
public:
    PoolingSystem::PoolController* pool = nullptr;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> textMesh;
    float heightOffset = 60.0f; ///< Canvas units.
    float riseDistance = 90.0f;

    /// Called once, and then forgotten.
    Engine::Callback<> OnReturned;

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    void Setup(int amount, Engine::Color color, Engine::Vector2 jitterOffset);
    /// Without a sea screen to stand on it returns to its pool, and answers false.
    bool SetWorldPosition(Engine::Vector3 worldPosition);
    void PlayAnimation(float duration);
    void ReturnToPool();

private:
    void Update() override;
    void Place(float progress) const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Vector3 _worldPosition;
    Engine::Vector2 _jitterOffset;
    float _elapsed = 0.0f;
    float _duration = 1.0f;
    bool _isActive = false;
    Engine::Tween _fadeTween;
    Engine::Tween _delayedReturnTween;
};

} // namespace Corvane::VFX
