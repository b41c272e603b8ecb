/*
 * Pairs a status effect with the icon and tint that the HUD draws for it. The look is kept here,
 * while the time and stacks are read from the effect at each call.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/UI/StatusEffects/ITemporaryEffect.h"

namespace Corvane::StatusEffects {
class IStatusEffect;
}

namespace Corvane::UI::StatusEffects {

/// Presents one of the player's status effects to the HUD.
class TempStatusEffectView final : public ITemporaryEffect {
public:
    TempStatusEffectView(Engine::Sprite icon, Engine::Color tintColor,
                         Engine::Ref<const Corvane::StatusEffects::IStatusEffect> effect)
        : _effect(effect), _icon(std::move(icon)), _tintColor(tintColor) {}

    // Doesn't touch the effect, so it still works once that is gone.
    Engine::Sprite Icon() const override { return _icon; }
    Engine::Color TintColor() const override { return _tintColor; }
    float NormalizedRemaining() const override;
    bool IsExpired() const override;
    /// Only burns stack.
    int StackCount() const override;

private:
    // May be empty, which counts as expired.
    Engine::Ref<const Corvane::StatusEffects::IStatusEffect> _effect;
    Engine::Sprite _icon;
    Engine::Color _tintColor;
};

} // namespace Corvane::UI::StatusEffects
