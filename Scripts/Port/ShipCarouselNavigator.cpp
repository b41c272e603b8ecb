/*
 * Finds a ship's neighbours by its position in the settings' list, and uses that order for the
 * ownership check and the arrows.
 */
#include "Scripts/Port/ShipCarouselNavigator.h"

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Port/ShipsCarousel.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Port {

using namespace Engine;

const Ship::Data::ShipModel* ShipCarouselNavigator::Neighbour(const ShipModel& model, int direction) const {
    const auto& ships = _gameSettings->availableShips;
    // Compares addresses, so the model must be the listed object itself, not a copy.
    const auto found = std::ranges::find(ships, &model);
    const auto index = found - ships.begin() + direction;
    // The first test is needed on its own: in a list of 3, an unlisted ship with direction -1
    // gives 3 - 1 = 2, a valid index.
    return found != ships.end() && index >= 0 && index < std::ssize(ships) ? ships[index] : nullptr;
}

bool ShipCarouselNavigator::IsPreviousOwned(const ShipModel& model) const {
    const ShipModel* const previous = Neighbour(model, -1);
    return previous == nullptr || _shipsSave->TryGetShipByID(previous->id);
}

void ShipCarouselNavigator::RefreshArrows(const ShipModel& model) const {
    _carousel->SetNextVisible(!_gameSettings->IsLastShip(&model));
    _carousel->SetPrevVisible(!_gameSettings->IsFirstShip(&model));
}

} // namespace Corvane::Port
