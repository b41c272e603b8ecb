/*
 * Puts the boarding components on the player's ship and wires them to one another. The controller
 * comes first and holds the docking, the skirmish and the two pools; the visualizer, the cooldown
 * and the buttons then take their references from it. Its fields must therefore be filled before
 * those parts are added.
 */
#include "Content/Units/PlayerBoarding.h"

#include "Content/Effects/EffectCatalogue.h"
#include "Content/Hud/HudCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/BoardingDockingService.h"
#include "Scripts/Crew/BoardingTargetSelector.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Crew/PlayerBoardingCooldown.h"
#include "Scripts/Crew/PlayerBoardingUI.h"
#include "Scripts/Crew/Visuals/CrewSkirmishVisualizer.h"
#include "Scripts/Units/UnitEntity.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Crew;

namespace {

/// Well beyond where a beaten ship is grappled unasked, and short of where ships trade broadsides.
constexpr float ButtonDistance = 20.0f;

} // namespace

BoardingController& AddPlayerBoarding(Corvane::Units::UnitEntity& unit) {
    GameObject& object = unit.GetGameObject();
    auto& boarding = object.AddComponent<BoardingController>();
    boarding.docking = object.AddComponent<BoardingDockingService>();
    boarding.skirmish = object.AddComponent<CrewSkirmishManager>();
    // Both pools belong to catalogues shared through PerRun; the controller only points to them.
    boarding.vfxPool = &PerRun<EffectCatalogue>().vfxPool;
    boarding.uiPool = &PerRun<HudCatalogue>().uiPool;

    auto& visualizer = object.AddComponent<Visuals::CrewSkirmishVisualizer>();
    // The visualizer watches the same skirmish that the controller runs, so the two must not be
    // given separate managers.
    visualizer.manager = boarding.skirmish;
    visualizer.vfxPool = boarding.vfxPool;

    auto& cooldown = object.AddComponent<PlayerBoardingCooldown>();
    cooldown.boardingController = boarding;
    cooldown.uiPool = boarding.uiPool;

    auto& buttons = object.AddComponent<PlayerBoardingUI>();
    buttons.unitEntity = unit;
    buttons.boarding = boarding;
    buttons.selector = object.AddComponent<BoardingTargetSelector>();
    // Set on the player's own selector, so it changes how far off the buttons are offered and not
    // the distance of any other selector.
    buttons.selector->dockingDistance = ButtonDistance;
    return boarding;
}

} // namespace Content
