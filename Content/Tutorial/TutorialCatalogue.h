#pragma once

#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialConfig.h"
#include "Scripts/Tutorial/StartTutorialConfig.h"
#include "Scripts/Tutorial/TutorialSaveConfig.h"

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace Content {

/// What a new player sets out with, from Data/FirstShip.json, and is taught, from Data/FirstVoyage.json and
/// Data/BoardingTutorial.json.
struct TutorialCatalogue {
    const Corvane::Ship::Data::ShipModel* ship = nullptr;
    Corvane::Tutorial::TutorialSaveConfig saveConfig;
    Corvane::Tutorial::StartTutorialConfig firstVoyage;
    Corvane::Tutorial::Boarding::BoardingTutorialConfig boarding;
    const StatsSystem::Data::StatUpgradeConfig* firstUpgrade = nullptr; ///< The ship's hold.

    TutorialCatalogue();
};

} // namespace Content
