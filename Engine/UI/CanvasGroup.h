#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Fades, locks or opens to touches everything from its object down. The three are independent: a group at alpha 0
/// still takes touches. Nested groups multiply.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// Whether the controls below respond. Locked ones still stop a touch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Whether anything below can be hit at all.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1.0f;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
