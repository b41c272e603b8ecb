#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/PoolingSystem/MappedPools/MarkersPool.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Units/Data/BehaviorsSettings.h"

namespace Corvane::UI::Health {
class AttachedHealthBar;
}

namespace Corvane::UI::Buttons {
class BoardingAttachedButton;
}

namespace Content {

/// The widgets that come and go on the HUD.
struct HudCatalogue {
    /// Flying coins, the icons of status effects and the boarding ring.
    PoolingSystem::PoolController uiPool;
    PoolingSystem::MarkersPool markersPool;

    Engine::Template<Corvane::UI::Health::AttachedHealthBar> playerHealthBar;
    Engine::Template<Corvane::UI::Health::AttachedHealthBar> enemyHealthBar;
    Engine::Template<Corvane::UI::Health::AttachedHealthBar> buildingHealthBar;
    Engine::Template<Corvane::UI::Buttons::BoardingAttachedButton> boardingButton;
    Corvane::Units::Data::BehaviorsSettings behaviorBadges;

    HudCatalogue();
};

} // namespace Content
