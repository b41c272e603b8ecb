#pragma once

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Services/Location/LocationsRegistry.h"

#include <deque>

namespace Content {

/// The tuning of Data/GameSettings.json and the seas of Data/Locations.json.
struct GameCatalogue {
    Corvane::Game::GameSettings settings;
    Corvane::Services::Location::LocationsRegistry locations;

    GameCatalogue();

private:
    std::deque<Corvane::Saves::LocationConfig> _locationConfigs;
};

} // namespace Content
