/*
 * Finds a ship model by a piece of its asset name.
 */
#include "Scripts/Ship/Data/ShipModelsMap.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane {

using namespace Engine;

const Ship::Data::ShipModel* ShipModelsMap::GetByName(std::string_view text) const {
    const std::string wanted = Strings::ToLowerAscii(text);
    for (const Ship::Data::ShipModel* ship : ships) {
        // Both sides are lowercased and the first hit in list order wins, so an empty text yields
        // the first ship.
        if (Strings::ToLowerAscii(ship->name).find(wanted) != std::string::npos) {
            return ship;
        }
    }
    return nullptr;
}

} // namespace Corvane
