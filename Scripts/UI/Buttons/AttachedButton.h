#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/UI/Widget.h"
#include "Scripts/UI/WorldFollower.h"

namespace Engine {
class Button;
}

namespace Corvane::UI::Buttons {

/// A button that stands over something in the world. It starts out shown.
class AttachedButton : public Engine::Widget {
public:
    Engine::Callback<> OnClick;
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Button> button;
    bool followTarget = true; ///< Otherwise it stays where its parent puts it.
    Engine::Vector2 followOffset{0.0f, 100.0f};

    void Construct(UISystem::Screens::ScreenManager& screenManager);

    void Init(Engine::Ref<Engine::Transform> target);
    /// The offset is in canvas units; its z is not used.
    void SetParams(Engine::Vector3 offset, float scale);
    void UpdateMovement();

    /// onComplete follows only an animation.
    void Show(bool immediately, const Engine::Callback<>& onComplete = {});
    void Hide(bool immediately);

private:
    std::optional<WorldFollower> _follower;
    bool _isVisible = true;
};

} // namespace Corvane::UI::Buttons
