/*
 * Passes arrow state on to the arrow selector and keeps its own copy, so that swipes obey the same
 * limits as the arrows. A drag records its start and can trigger one step at most.
 */
#include "Scripts/Port/ShipsCarousel.h"

#include "Scripts/UI/ArrowSelector.h"

namespace Corvane::Port {

using namespace Engine;

Event<>& ShipsCarousel::OnNextClicked() const {
    return arrowSelector->OnNextClicked;
}

Event<>& ShipsCarousel::OnPreviousClicked() const {
    return arrowSelector->OnPreviousClicked;
}

void ShipsCarousel::SetNextVisible(bool isVisible) {
    _isNextVisible = isVisible;
    arrowSelector->SetNextVisible(isVisible);
}

void ShipsCarousel::SetPrevVisible(bool isVisible) {
    _isPrevVisible = isVisible;
    arrowSelector->SetPrevVisible(isVisible);
}

void ShipsCarousel::SetButtonsInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    arrowSelector->SetButtonsInteractable(isInteractable);
}

void ShipsCarousel::OnBeginDrag(const PointerEvent& event) {
    _dragStartX = _isInteractable ? std::optional(event.pressPosition.x) : std::nullopt;
}

void ShipsCarousel::OnDrag(const PointerEvent& event) {
    if (!_dragStartX || !_isInteractable) {
        return;
    }
    const float distance = event.position.x - *_dragStartX;
    // Strictly beyond the threshold: at 50, a drag from x = 400 to 350 does nothing, and 349 steps
    // to the next ship.
    if (distance < -swipeThreshold && _isNextVisible) {
        // Cleared before the step, so further movement in this drag cannot step again.
        _dragStartX.reset();
        arrowSelector->InvokeNext();
    } else if (distance > swipeThreshold && _isPrevVisible) {
        _dragStartX.reset();
        arrowSelector->InvokePrevious();
    }
}

} // namespace Corvane::Port
