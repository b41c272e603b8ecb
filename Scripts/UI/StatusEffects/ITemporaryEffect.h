#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"

namespace Corvane::UI::StatusEffects {

/// What the HUD shows of an effect that runs out.
class ITemporaryEffect {
public:
    virtual ~ITemporaryEffect() = default;

    virtual Engine::Sprite Icon() const = 0;
    virtual Engine::Color TintColor() const = 0;
    /// The share of its time that is left, in 0..1.
    virtual float NormalizedRemaining() const = 0;
    virtual bool IsExpired() const = 0;
    virtual int StackCount() const = 0;
};

} // namespace Corvane::UI::StatusEffects
