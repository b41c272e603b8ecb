#pragma once

#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Tutorial/TutorialSaveConfig.h"

namespace Content {

/// What a new player sets out with, from Data/FirstShip.json.
struct TutorialCatalogue {
    const Corvane::Ship::Data::ShipModel* ship = nullptr;
    Corvane::Tutorial::TutorialSaveConfig saveConfig;

    TutorialCatalogue();

};

} // namespace Content
