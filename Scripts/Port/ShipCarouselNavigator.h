#pragma once

#include "Engine/Core/Ref.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Port {

class ShipsCarousel;

/// Knows which ship comes before and after which in the shipyard.
class ShipCarouselNavigator {
public:
    using ShipModel = Ship::Data::ShipModel;

    ShipCarouselNavigator(const Game::GameSettings& gameSettings, const Saves::ShipsSave& shipsSave,
                          Engine::Ref<ShipsCarousel> carousel)
        : _gameSettings(&gameSettings), _shipsSave(&shipsSave), _carousel(carousel) {}

    /// The direction is +1 or -1. Null at the ends, and for a ship that is not listed.
    const ShipModel* Neighbour(const ShipModel& model, int direction) const;
    /// The first ship counts as following an owned one.
    bool IsPreviousOwned(const ShipModel& model) const;
    void RefreshArrows(const ShipModel& model) const;

private:
    const Game::GameSettings* _gameSettings;
    const Saves::ShipsSave* _shipsSave;
    Engine::Ref<ShipsCarousel> _carousel;
};

} // namespace Corvane::Port
