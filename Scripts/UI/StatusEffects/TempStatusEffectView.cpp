/*
 * Reads a status effect for the HUD, with fixed answers for when the effect is gone.
 */
#include "Scripts/UI/StatusEffects/TempStatusEffectView.h"

#include "Scripts/StatusEffects/BurnEffect.h"

namespace Corvane::UI::StatusEffects {

using namespace Engine;

float TempStatusEffectView::NormalizedRemaining() const {
    // A missing effect reads as full, so only IsExpired tells that it has ended.
    return _effect ? _effect->NormalizedRemaining() : 1.0f;
}

bool TempStatusEffectView::IsExpired() const {
    return !_effect || _effect->IsExpired();
}

int TempStatusEffectView::StackCount() const {
    const auto burn = _effect.As<const Corvane::StatusEffects::BurnEffect>();
    return burn ? burn->StackCount() : 1;
}

} // namespace Corvane::UI::StatusEffects
