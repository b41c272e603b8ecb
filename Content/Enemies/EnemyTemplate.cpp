/*
 * Assembles an enemy ship on an empty object: physics root, unit with health bar and status
 * effects, movement, guns, grid item, anchor and the parts for boarding. BuildEnemy adds the
 * components and wires them to each other and to the shared pools and templates of the run. The
 * order matters, since the anchor needs the physics body and the boarding button needs the unit.
 */
#include "Content/Enemies/EnemyTemplate.h"

#include "Content/Effects/EffectCatalogue.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Units/ShipUnit.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/SpringJoint.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Crew/Visuals/CrewSkirmishVisualizer.h"
#include "Scripts/Navigation/Items/DynamicGridItem.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/UI/Buttons/BoardingButtonController.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/VFX/BoardingVisualsHandler.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Units::Enemies;

namespace {

// Four units along +z from the ship's root, so a held ship swings about a point ahead of its
// middle.
constexpr Vector3 AnchorPosition{0.0f, 0.0f, 4.0f};
/// A soft cable: it holds a drifting ship, and gently stops one that still has way on.
constexpr float AnchorSpring = 600.0f;
constexpr float AnchorDamper = 900.0f;

SpringJoint& AddAnchor(GameObject& root, Rigidbody& body) {
    GameObject& object = root.CreateChild("Anchor");
    // Switched off before the joint is added, so the cable cannot pull while it has no body or
    // before the ship is meant to be held. Activating this object drops the anchor.
    object.SetActive(false);
    object.GetTransform().SetLocalPosition(AnchorPosition);
    auto& cable = object.AddComponent<SpringJoint>();
    cable.spring = AnchorSpring;
    cable.damper = AnchorDamper;
    cable.SetConnectedBody(body);
    return cable;
}

// The visualizer reads the fight from the manager on the same object. It shares one effect pool
// with the boarding visuals, and the button is bound to this ship's unit.
void AddBoardingParts(GameObject& root, Units::ShipUnitEntity& unit) {
    auto& skirmish = root.AddComponent<Crew::CrewSkirmishManager>();
    auto& visualizer = root.AddComponent<Crew::Visuals::CrewSkirmishVisualizer>();
    visualizer.manager = skirmish;
    visualizer.vfxPool = &PerRun<EffectCatalogue>().vfxPool;

    root.AddComponent<VFX::BoardingVisualsHandler>().vfxPool = visualizer.vfxPool;

    auto& button = root.AddComponent<UI::Buttons::BoardingButtonController>();
    button.model = unit;
    button.buttonTemplate = PerRun<HudCatalogue>().boardingButton;
}

} // namespace

EnemyController& BuildEnemy(GameObject& object, PoolingSystem::PoolController& pool) {
    auto& enemy = object.AddComponent<EnemyController>();
    // Only the address is kept, so the pool must outlive the enemy.
    enemy.enemiesPool = &pool;
    enemy.physicsComponent = AddShipRoot(object);
    enemy.unitEntity = object.AddComponent<EnemyShipUnitEntity>();
    // Must come before the next line, which reaches through the unit's healthComponent.
    EquipShipUnit(*enemy.unitEntity, object.AddComponent<StatusEffects::StatusEffectsController>(),
                  PerRun<HudCatalogue>().enemyHealthBar);
    enemy.unitEntity->healthComponent->visibleWhenFull = true; // Its level and loot tell whether to pick the fight.
    enemy.movementComponent = object.AddComponent<Ship::Components::ShipMovementComponent>();
    enemy.fireComponent = object.AddComponent<Units::Enemies::Components::EnemyFireComponent>();
    enemy.fireComponent->weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    enemy.gridItem = object.AddComponent<Navigation::Items::DynamicGridItem>();
    // Ties the cable to the body that AddShipRoot made, so the physics component has to be set by
    // now.
    enemy.anchor = AddAnchor(object, *enemy.physicsComponent->root);
    AddBoardingParts(object, *enemy.unitEntity);
    return enemy;
}

} // namespace Content
