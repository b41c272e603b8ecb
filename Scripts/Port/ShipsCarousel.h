#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Widget.h"

namespace Corvane::UI {
class ArrowSelector;
}

namespace Corvane::Port {

/// Steps through the shipyard's ships by two arrows, or by a swipe.
class ShipsCarousel final : public Engine::Widget, public Engine::IDragHandler {
public:
    Engine::Ref<UI::ArrowSelector> arrowSelector;
    float swipeThreshold = 50.0f; ///< Screen pixels.

    Engine::Event<>& OnNextClicked() const;
    Engine::Event<>& OnPreviousClicked() const;

    void SetNextVisible(bool isVisible);
    void SetPrevVisible(bool isVisible);
    void SetButtonsInteractable(bool isInteractable);

private:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent&) override { _dragStartX.reset(); }

    std::optional<float> _dragStartX; ///< Only while a drag may still become a swipe.
    bool _isInteractable = true;
    bool _isNextVisible = true;
    bool _isPrevVisible = true;
};

} // namespace Corvane::Port
