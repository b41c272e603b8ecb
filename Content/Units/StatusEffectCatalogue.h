#pragma once

#include "Scripts/StatusEffects/Data/StatusEffectsConfig.h"

namespace Content {

/// The icons, tints and texts of Data/StatusEffects.json.
struct StatusEffectCatalogue {
    Corvane::StatusEffects::Data::StatusEffectsConfig config;

    StatusEffectCatalogue();
};

} // namespace Content
