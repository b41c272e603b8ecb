#pragma once

#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"

namespace Content {

/// The forge's upgrades, from Data/Forge.json.
struct ForgeCatalogue {
    Corvane::Structures::Smithing::Data::ForgeUpgradesConfig upgrades;

    ForgeCatalogue();
};

} // namespace Content
