#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Questlines::Core {

/// Shrinks the container of the questlines' panels to no height while it shows none.
class QuestlinePanelLayoutController final : public Engine::Component {
public:
    void UpdateHeight();

private:
    void Awake() override;
    void Start() override { UpdateHeight(); }
    void LateUpdate() override;

    float _originalHeight = 0.0f;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    int _childCount = 0; ///< When the height was last worked out.
};

} // namespace Questlines::Core
