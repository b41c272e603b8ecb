#pragma once

#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/UI/WorldFollower.h"

namespace Engine {
class Image;
}

namespace Corvane::UI::Boarding {

/// The ring between the player and an enemy alongside, which fills until the boarding begins.
class AttachedBoardingCooldown final : public PoolingSystem::PoolableObject {
public:
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Image> progressFiller;

    void Construct(UISystem::Screens::ScreenManager& screenManager);

    void Init(Engine::Ref<Engine::Transform> target, Engine::Ref<Engine::Transform> player);
    /// The offset is in canvas units; its z is not used.
    void SetParams(Engine::Vector3 offset, float scale);
    void UpdateMovement();
    void UpdateProgress(float progress);

    void OnSpawn() override;
    void OnDespawn() override;

private:
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    std::optional<WorldFollower> _follower;
    Engine::Vector2 _followOffset{0.0f, 150.0f};
    Engine::Ref<Engine::Transform> _player;
};

} // namespace Corvane::UI::Boarding
