#pragma once

#include "Engine/Core/DataAsset.h"

#include <string_view>
#include <vector>

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane {

/// Every kind of ship, for the tables that name one.
class ShipModelsMap final : public Engine::DataAsset {
public:
    std::vector<const Ship::Data::ShipModel*> ships;

    /// The first whose asset name contains the text, in any case; so "Brig" must be listed before "Brigantine".
    const Ship::Data::ShipModel* GetByName(std::string_view text) const;
};

} // namespace Corvane
