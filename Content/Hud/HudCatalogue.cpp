/*
 * Fills the catalogue from which the HUD takes its widgets: two pools, four templates and the
 * badges of the behaviours. It passes on build functions from the neighbouring files, and those
 * functions in turn point back at members of the catalogue, such as uiPool and behaviorBadges.
 */
#include "Content/Hud/HudCatalogue.h"

#include "Content/Hud/BoardingWidgets.h"
#include "Content/Hud/CombatWidgets.h"
#include "Content/Hud/Counters.h"
#include "Content/Hud/HealthBars.h"
#include "Content/Hud/Markers.h"
#include "Content/Hud/StatusWidgets.h"
#include "Scripts/UI/FlyCoin.h"
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI;
using Corvane::Markers::MarkerType;
using Corvane::Units::Data::BehaviorType;
using PoolingSystem::PoolableObject;

HudCatalogue::HudCatalogue()
    : playerHealthBar("PlayerHealthBar", BuildPlayerHealthBar),
      enemyHealthBar("EnemyHealthBar", BuildEnemyHealthBar),
      buildingHealthBar("BuildingHealthBar", BuildBuildingHealthBar),
      boardingButton("BoardingButton", BuildBoardingButton) {
    uiPool.name = "UIPool";
    uiPool.pools.emplace_back(Template<PoolableObject>("FlyCoin", BuildFlyCoin), 20);
    uiPool.pools.emplace_back(Template<PoolableObject>("StatusEffect", BuildStatusEffectIcon), 3);
    uiPool.pools.emplace_back(Template<PoolableObject>("BoardingRing", BuildBoardingRing), 1);

    markersPool.name = "MarkersPool";
    markersPool.pool.poolSize = 4;
    markersPool.pool.SetPrefab(MarkerType::Faction, {"FlagMarker", BuildFlagMarker});
    markersPool.pool.SetPrefab(MarkerType::Directional, {"DirectionalMarker", BuildDirectionalMarker});
    markersPool.pool.SetPrefab(MarkerType::Regular, {"IconMarker", BuildIconMarker});
    markersPool.pool.SetPrefab(MarkerType::World, {"WorldMarker", BuildWorldMarker});

    // The sprite's path comes from the enum's name, so a new BehaviorType needs a picture of that
    // name under Behaviors.
    for (const BehaviorType type : EnumValues<BehaviorType>) {
        behaviorBadges.entries.push_back({type, Sprite("Behaviors/" + ToString(type))});
    }
    AddCombatWidgets(uiPool);
}

} // namespace Content
