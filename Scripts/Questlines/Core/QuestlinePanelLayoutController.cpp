/*
 * Collapses a container to zero height while no direct child is an active questline view, and
 * gives it back its first height otherwise. Awake must have stored that height before UpdateHeight
 * first shrinks the container.
 */
#include "Scripts/Questlines/Core/QuestlinePanelLayoutController.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Questlines/Core/QuestlineViewBase.h"

namespace Questlines::Core {

using namespace Engine;

void QuestlinePanelLayoutController::Awake() {
    _rectTransform = RectTransform::Of(*this);
    _originalHeight = _rectTransform->Size().y;
}

void QuestlinePanelLayoutController::LateUpdate() {
    // This notices a changed number of children, not a child switched on or off in place; that
    // takes a call to UpdateHeight.
    if (_childCount != _rectTransform->ChildCount()) {
        UpdateHeight();
    }
}

void QuestlinePanelLayoutController::UpdateHeight() {
    if (!_rectTransform) {
        return;
    }
    _childCount = _rectTransform->ChildCount();
    const bool showsAny = std::ranges::any_of(_rectTransform->Children(), [](const Transform* child) {
        return child->GetGameObject().IsActiveSelf() && child->GetComponent<QuestlineViewBase>();
    });
    const float height = showsAny ? _originalHeight : 0.0f;
    if (!Math::Approximately(_rectTransform->Size().y, height)) {
        _rectTransform->SetHeight(height);
    }
}

} // namespace Questlines::Core
