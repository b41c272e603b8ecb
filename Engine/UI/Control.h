#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/Widget.h"

namespace Engine {

/// Something the player operates. It is touched through any raycast target on or below its object.
class Control : public Widget, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// How far it shrinks under a finger. Only the picture does: its transform is left to the game's own tweens.
    float pressedScale = 1.0f;

    /// Whether it and all below it turn grey while its own flag is off.
    bool greysWhenLocked = true;

    /// Its own flag.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Whether it is active, enabled and interactable, and no canvas group above locks it.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isPressed; }

    /// From 0, at rest, to 1, fully pressed in.
    float PressDepth() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool _isInteractable = true;
    bool _isPressed = false;
    double _releasedAt = -1.0; ///< Real time.
};

} // namespace Engine
