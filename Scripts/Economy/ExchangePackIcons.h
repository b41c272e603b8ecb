#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Economy/Core/ExchangeData.h"

#include <algorithm>

namespace Corvane::Economy {

struct PackIconSet {
    ExchangePack type{};
    Engine::Sprite coinsSprite;
    Engine::Sprite gemsSprite;
};

/// The pictures of the packs of coins that gems buy.
class ExchangePackIcons final : public Engine::DataAsset {
public:
    std::vector<PackIconSet> packs;

    /// Null when there is none.
    const PackIconSet* Get(ExchangePack pack) const {
        const auto found = std::ranges::find(packs, pack, &PackIconSet::type);
        return found != packs.end() ? &*found : nullptr;
    }
};

} // namespace Corvane::Economy
