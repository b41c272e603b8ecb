/*
 * Follows a press from pointer down to pointer up, and turns it into a depth that eases back in
 * real time.
 */
#include "Engine/UI/Control.h"

#include "Engine/UI/CanvasGroup.h"

namespace Engine {
namespace {

constexpr double RiseSeconds = 0.12;

} // namespace

bool Control::AcceptsInput() const {
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return _isInteractable && IsActiveAndEnabled();
}

float Control::PressDepth() const {
    // The initial _releasedAt of -1 lies further back than RiseSeconds, so an untouched control is
    // at rest.
    return _isPressed
               ? 1.0f
               : Math::SmoothStep(1.0f, 0.0f, static_cast<float>((Time::RealTime() - _releasedAt) / RiseSeconds));
}

void Control::OnPointerDown(const PointerEvent&) {
    _isPressed = AcceptsInput();
}

void Control::OnPointerUp(const PointerEvent&) {
    // Only an accepted press starts the rise; otherwise a locked control would jump to full depth
    // when the finger lifts.
    if (std::exchange(_isPressed, false)) {
        _releasedAt = Time::RealTime();
    }
}

void Control::OnDisable() {
    _isPressed = false;
}

} // namespace Engine
