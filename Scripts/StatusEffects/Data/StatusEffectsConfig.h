#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/StatusEffects/Data/StatusEffectType.h"

#include <algorithm>
#include <vector>

namespace Corvane::StatusEffects::Data {

/// How one kind of effect is shown in the HUD and in a camp's offer.
struct EffectConfig {
    StatusEffectType type{};
    Engine::Sprite icon;
    Engine::Color tintColor;
    std::string description; ///< Text keys, both.
    std::string dialogTitle;
};

/// How every kind of effect is shown. The project binds it.
class StatusEffectsConfig final : public Engine::DataAsset {
public:
    std::vector<EffectConfig> effects;

    /// Null when the kind has no entry.
    const EffectConfig* operator[](StatusEffectType type) const {
        const auto found = std::ranges::find(effects, type, &EffectConfig::type);
        return found != effects.end() ? &*found : nullptr;
    }
};

} // namespace Corvane::StatusEffects::Data
