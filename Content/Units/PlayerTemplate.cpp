/*
 * Turns an object that already has a PlayerController into a complete player's ship. EquipPlayer
 * adds the body, unit, guns, sensor, stats, hold and boarding to that same object and stores each
 * in the controller's fields, while the model and the pools are pointers to data shared through
 * PerRun. The revive splash is the one part made here on a child object.
 */
#include "Content/Units/PlayerTemplate.h"

#include "Content/Effects/WaterEffects.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Loot/Cargo.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Units/PlayerBoarding.h"
#include "Content/Units/ShipUnit.h"
#include "Content/Weapons/PlayerGuns.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Navigation/Items/DynamicGridItem.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/Components/PlayerShipSensor.h"
#include "Scripts/Units/Player/Components/PlayerStatsComponent.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Units::Player::Components;
using Units::Player::PlayerController;

namespace {

constexpr float ReviveSplashSize = 3.0f;

/// The captain, from Data/Player.json.
struct PlayerCatalogue {
    // Filled once by the constructor and then shared: the controller keeps a pointer to it, so a
    // change to the model shows wherever it is used. The name is fixed in code, and the two
    // numbers come from the file.
    Units::Data::UnitModel model;

    PlayerCatalogue() {
        const JsonReader file = JsonReader::Load("Data/Player.json");
        model.name = "Player";
        model.detectionRadius = file.Get<float>("detectionRadius");
        model.firePrediction = file.Get<float>("firePrediction");
    }
};

Units::ShipUnitEntity& AddUnit(GameObject& object) {
    auto& unit = object.AddComponent<Units::ShipUnitEntity>();
    unit.markerType = Markers::MarkerType::None;
    // The effects controller is created here and passed on, because EquipShipUnit links it and the
    // unit in both directions. That function also adds the health, with the player's own bar, and
    // the crew.
    EquipShipUnit(unit, object.AddComponent<StatusEffects::PlayerStatusEffectsController>(),
                  PerRun<HudCatalogue>().playerHealthBar);
    return unit;
}

// BuildSplash may spread the effect over several particle systems, so each one found is kept from
// starting by itself; otherwise the splash would play as soon as the ship appears. The system
// returned is the one on the effect's own object, which must therefore have one.
ParticleSystem& AddReviveSplash(GameObject& object) {
    GameObject& effect = object.CreateChild("ReviveSplash");
    BuildSplash(effect, ReviveSplashSize);
    for (const Ref<ParticleSystem>& system : effect.GetComponentsInChildren<ParticleSystem>()) {
        system->playsOnEnable = false;
    }
    return *effect.GetComponent<ParticleSystem>();
}

} // namespace

void EquipPlayer(PlayerController& player) {
    GameObject& object = player.GetGameObject();
    object.SetTag("Player");
    player.model = &PerRun<PlayerCatalogue>().model;
    player.shipsPool = &PerRun<ShipCatalogue>().pool;
    player.uiPool = &PerRun<HudCatalogue>().uiPool;
    player.physicsComponent = AddShipRoot(object);
    player.unitEntity = AddUnit(object);
    player.movementComponent = object.AddComponent<Ship::Components::ShipMovementComponent>();
    player.fireComponent = AddPlayerGuns(object);
    player.shipSensor = object.AddComponent<PlayerShipSensor>();
    player.statsComponent = object.AddComponent<PlayerStatsComponent>();
    player.gridItem = object.AddComponent<Navigation::Items::DynamicGridItem>();
    player.hold = AddHold(object);
    // Dereferences unitEntity, so AddUnit has to run before this.
    player.boardingController = AddPlayerBoarding(*player.unitEntity);
    player.reviveFX = AddReviveSplash(object);
}

} // namespace Content
