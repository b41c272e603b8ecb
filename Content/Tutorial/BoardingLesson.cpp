/*
 * Adds the boarding lesson to a sea scene. BuildSeaScene is given AddLesson as a hook and supplies
 * it with the map, the HUD and the player; AddLesson then creates the manager and connects it to
 * the spawner, the way home, the questline and the player's guns. Places come from the map's
 * "lesson", while ships, cannon and questline come from Data/BoardingTutorial.json, so a change to
 * the lesson may touch both.
 */
#include "Content/Tutorial/BoardingLesson.h"

#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Hud/SeaHud.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Maps/SeaScene.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Quests/QuestPanel.h"
#include "Content/Structures/Harbours.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Content/Tutorial/TutorialDialogs.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialSpawner.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Tutorial::Boarding;
using Units::Player::PlayerController;

namespace {

constexpr float JettyMarkerRadius = 1500.0f;

GameObject& CreatePlaced(GameObject& parent, std::string name, const JsonReader& entry) {
    GameObject& object = parent.CreateChild(std::move(name));
    // The position is set in the world and not relative to the parent, so the cage's point, a
    // child of the spawner, is still given in map coordinates.
    object.GetTransform().SetPositionAndRotation(Vector3::FromXZ(entry.Get<Vector2>("position")),
                                                 Quaternion::Euler(0.0f, entry.GetOr("yaw", 0.0f), 0.0f));
    return object;
}

BoardingTutorialSpawner& AddSpawner(GameObject& parent, const JsonReader& lesson, const JsonReader& ships) {
    const UnitCatalogue& units = PerRun<UnitCatalogue>();
    const std::vector<JsonReader> open = ships["openShips"].Items();
    // Has to come before the indexing below: the first two ships are used unconditionally, and
    // only the third may be missing.
    if (open.size() < 2 || open.size() > 3) {
        ships["openShips"].Fail("there must be two or three open ships");
    }
    GameObject& object = CreatePlaced(parent, "Spawner", lesson["spawner"]);
    auto& spawner = object.AddComponent<BoardingTutorialSpawner>();
    spawner.openShipModel1 = &units.Require(open[0]);
    spawner.openShipModel2 = &units.Require(open[1]);
    // Null stands for a lesson with two open ships.
    spawner.openShipModel3 = open.size() > 2 ? &units.Require(open[2]) : nullptr;
    spawner.cageShipModel = &units.Require(ships["cageShip"]);
    spawner.cageSpawnPoint = CreatePlaced(object, "CageSpawnPoint", lesson["cage"]).GetTransform();
    // The pool and the ship models belong to the catalogue shared through PerRun, and the spawner
    // only points at them.
    spawner.enemiesPool = &PerRun<UnitCatalogue>().enemyPool;
    lesson["spawner"].Read("returnRadius", spawner.returnRadius);
    return spawner;
}

/// The way home, which opens once the lesson is done.
GameObject& AddClosedJetty(const SeaMap& map, const JsonReader& entry) {
    Structures::Jetty& jetty = AddJetty(map.Place(entry, "Jetty"));
    jetty.markerVisibilityRadius = JettyMarkerRadius;
    // The jetty sits on the pier's "Zone" node, so this switches off trigger, ring, sign and
    // market but leaves the pier in view. It comes last, once AddJetty has connected everything.
    jetty.GetGameObject().SetActive(false);
    return jetty.GetGameObject();
}

// Fails on the JSON value that holds the id, so that the error points at the data and the manager
// is not given a null cannon.
const Weapon::Data::CannonModel& RequireCannon(const JsonReader& id) {
    const auto* const cannon = PerRun<WeaponCatalogue>().Find(id.As<std::string>());
    if (cannon == nullptr) {
        id.Fail("there is no such weapon");
    }
    return *cannon;
}

void AddLesson(const SeaMap& map, const SeaHud& hud, PlayerController& player) {
    const JsonReader ships = JsonReader::Load("Data/BoardingTutorial.json");
    const JsonReader lesson = map.json["lesson"];
    GameObject& object = GameObject::Create("BoardingLesson");
    AddTutorialPopup(hud.canvas);

    auto& manager = object.AddComponent<BoardingTutorialManager>();
    manager.config = &PerRun<TutorialCatalogue>().boarding;
    manager.spawner = AddSpawner(object, lesson, ships);
    manager.jetty = AddClosedJetty(map, lesson["jetty"]);
    manager.grapeshotCannon = &RequireCannon(ships["grapeshot"]);
    // The stage with the cage ship is played unless the data says otherwise.
    manager.skipCageShipStage = ships.GetOr("skipCageShipStage", false);
    manager.tutorialQuestline = &PerRun<QuestCatalogue>().Require(ships["questline"]);
    manager.questlineViewTemplate = QuestlineViewTemplate();
    manager.questlinesPanel = hud.screen->questlinePanel;
    // The panel's object carries this second component too; the manager needs both, and they must
    // come from the same panel.
    manager.sceneQuestlinesView = hud.screen->questlinePanel->GetComponent<Questlines::Core::SceneQuestlinesView>();
    manager.player = player;
    manager.fireComp = player.fireComponent;
}

} // namespace

void BuildBoardingLesson(Container& container) {
    // Only the lesson hook is set, so the player is built in the scene's default way.
    // FirstVoyage.cpp replaces that step too.
    BuildSeaScene(container, "BoardingTutorial", {.addLessons = AddLesson});
}

} // namespace Content
