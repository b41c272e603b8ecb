#pragma once

#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Tutorial/StartTutorialConfig.h"
#include "Scripts/Tutorial/TutorialSaveConfig.h"

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Content {

/// What a new player sets out with, from Data/FirstShip.json, and is taught, from Data/FirstVoyage.json.
struct TutorialCatalogue {
    const Corvane::Ship::Data::ShipModel* ship = nullptr;
    Corvane::Tutorial::TutorialSaveConfig saveConfig;
    Corvane::Tutorial::StartTutorialConfig firstVoyage;
    const StatsSystem::Data::StatUpgradeConfig* firstUpgrade = nullptr; ///< The ship's hold.

    TutorialCatalogue();
};

} // namespace Content
