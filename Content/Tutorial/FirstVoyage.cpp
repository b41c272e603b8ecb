/*
 * Adds the first voyage to a sea scene: a demonstration on autopilot, buoys, a practice target, an
 * enemy and the way home. BuildSeaScene gets two hooks that belong together, since BuildApprentice
 * makes the kind of player that AddLessons casts back to. The stages are all built at the start
 * from the map's "voyage", but the buoys, the target, the spawner and the jetty's zone are left
 * inactive. The manager holds a reference to each, through which they can be opened in turn.
 */
#include "Content/Tutorial/FirstVoyage.h"

#include "Content/Effects/EffectCatalogue.h"
#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Hud/SeaHud.h"
#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Maps/SeaScene.h"
#include "Content/Sea/Seascape.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Structures/Harbours.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Content/Tutorial/TutorialDialogs.h"
#include "Content/Units/PlayerTemplate.h"
#include "Content/Units/ShipUnit.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Render/Model.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/CustomJoystick/HandFollowTarget.h"
#include "Scripts/CustomJoystick/JoystickPointerAnimation.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Tutorial/BuoyController.h"
#include "Scripts/Tutorial/GameplayTutorialManager.h"
#include "Scripts/Tutorial/MarkableBuoy.h"
#include "Scripts/Tutorial/TutorialDemoModeLabel.h"
#include "Scripts/Tutorial/TutorialPlayerController.h"
#include "Scripts/Tutorial/TutorialSpawner.h"
#include "Scripts/Tutorial/TutorialTarget.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/VFX/Bobbing.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Tutorial;
using UI::Screens::GameScreen;
using Units::Player::PlayerController;

namespace {

constexpr float BuoyReach = 9.0f;
constexpr float JettyMarkerRadius = 1500.0f;
constexpr float DemoHandSize = 230.0f;

GameObject& CreateAt(GameObject& parent, std::string name, Vector2 position) {
    GameObject& object = parent.CreateChild(std::move(name));
    // A position in the world, so points read from the map mean the same under any parent.
    object.GetTransform().SetPosition(Vector3::FromXZ(position));
    return object;
}

std::vector<Vector2> ReadPoints(const JsonReader& entry, std::string_view key) {
    auto points = entry.Get<std::vector<Vector2>>(key);
    // Callers rely on at least one point: AddSpawner takes the last one with back(), which is
    // undefined on an empty vector.
    if (points.empty()) {
        entry[key].Fail("there must be at least one point");
    }
    return points;
}

std::vector<Ref<Transform>> AddWaypoints(GameObject& parent, const std::vector<Vector2>& points) {
    std::vector<Ref<Transform>> waypoints;
    waypoints.reserve(points.size());
    for (const Vector2 point : points) {
        // The waypoints keep the order of the points, which is the order of the route.
        waypoints.emplace_back(CreateAt(parent, "Waypoint", point).GetTransform());
    }
    return waypoints;
}

/// A thumb on the stick and a label. The HUD's own invitation to steer waits until the helm is the player's.
HandFollowTarget& AddDemonstration(GameScreen& screen) {
    const auto label = Localize(Kit::Title(screen, "DemoLabel"), "tutorial_demo")
                           .Size(1400.0f, 140.0f)
                           .At(Anchor::Bottom, 0.0f, 720.0f);
    label.Add<TutorialDemoModeLabel>();

    const auto hand = Kit::Icon(screen, "DemoHand", "Tutorial/HandDown", DemoHandSize);
    // The pivot is the point of the picture that is laid on the target, in place of its middle.
    // With a size of 230 it lies about 87 along the width and 184 along the height.
    hand.Rect().SetPivot({0.38f, 0.8f});
    // The script sits on the screen's object and not on the hand, so it does not depend on the
    // hand being active.
    auto& follower = screen.GetGameObject().AddComponent<HandFollowTarget>();
    follower.hand = hand;
    // Following the stick's arrow makes the thumb mirror the steering that the joystick shows.
    follower.target = screen.joystick->inputArrow->GetTransform();

    const auto invitation = screen.joystick->GetComponent<JoystickPointerAnimation>();
    // The component and the animation it may already be showing are switched off separately,
    // because disabling a component does not hide another object.
    invitation->SetEnabled(false);
    invitation->pointerAnimation->SetActive(false);
    // The handler runs long after this function has returned, so it captures the reference by
    // value. The event is static: it is reached without a player at hand, and none is passed in
    // here.
    TutorialPlayerController::OnAutopilotFinished().Add(invitation, [invitation] { invitation->SetEnabled(true); });
    return follower;
}

Ref<RectTransform> AddFireHint(GameScreen& screen) {
    const auto hint =
        Kit::Panel(screen, "FireHint", Kit::Skin::Pill).Size(1060.0f, 140.0f).CenterAt(Anchor::Bottom, 0.0f, 800.0f);
    Localize(Kit::Label(hint, "Text"), "tutorial_release").FontSize(76.0f).Fill({48.0f, 0.0f}).Tint(Kit::Palette::Gold);
    // Handed over hidden; the manager gets it as releaseText and decides when it is seen.
    return hint.Hidden();
}

// Puts together ring and trigger as MakeZone does, both with a radius of 9, but without a sign,
// which a buoy does not need.
MarkableBuoy& AddBuoy(GameObject& object) {
    GameObject& model = object.CreateChild("Model");
    Model::Load("Buoy").AddTo(model);
    // Only the child with the model bobs. On the buoy itself, the swing would move the ring and
    // the trigger too.
    model.AddComponent<VFX::Bobbing>().swing = Vector3::Down * 0.4f;
    AddRing(object, BuoyReach, Kit::Palette::Gold);

    object.SetLayer(Layers::Trigger);
    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = BuoyReach;
    auto& buoy = object.AddComponent<MarkableBuoy>();
    buoy.fxPool = &PerRun<EffectCatalogue>().vfxPool;
    return buoy;
}

BuoyController& AddBuoys(GameObject& parent, const std::vector<Vector2>& points) {
    GameObject& object = parent.CreateChild("Buoys");
    auto& controller = object.AddComponent<BuoyController>();
    for (const Vector2 point : points) {
        // The controller's list follows the order of the points in the map, so reordering them
        // there reorders the buoys.
        controller.buoys.emplace_back(AddBuoy(CreateAt(object, "Buoy", point)));
    }
    // One switch on the parent hides all buoys, and each stays active in itself, so activating the
    // parent brings them all back.
    object.SetActive(false);
    return controller;
}

TutorialTarget& AddTarget(GameObject& parent, const JsonReader& entry) {
    auto& ships = PerRun<ShipCatalogue>();
    const auto* const model = ships.Find(entry.Get<std::string>("ship"));
    // Checked before anything is created, because the mass and the hull below are both read from
    // the model.
    if (model == nullptr) {
        entry["ship"].Fail("there is no such ship");
    }
    GameObject& object = CreateAt(parent, "Target", entry.Get<Vector2>("position"));
    object.GetTransform().SetLocalEulerAngles({0.0f, entry.GetOr("yaw", 0.0f), 0.0f});

    auto& target = object.AddComponent<TutorialTarget>();
    target.root = AddShipRoot(object).root;
    // The body takes its mass from the ship's own data, so the target weighs what that ship
    // weighs.
    target.root->mass = model->mass;
    target.unitEntity = object.AddComponent<Units::ShipUnitEntity>();
    target.unitEntity->markerType = Markers::MarkerType::Directional;
    // Runs once the entity is on the object, and adds the status controller that it is handed
    // along with the enemies' health bar.
    EquipShipUnit(*target.unitEntity, object.AddComponent<StatusEffects::StatusEffectsController>(),
                  PerRun<HudCatalogue>().enemyHealthBar);
    // The pool is only asked for its prefab, and the target gets an instance of its own under its
    // transform.
    auto& hull = ships.pool.GetPrefab(model->GetShipType()).Instantiate(object.GetTransform());
    // The cast is to a reference, so a prefab that is not a ShipSelector throws std::bad_cast here
    // and does not leave a null behind.
    target.shipInstance = dynamic_cast<Ship::Components::ShipSelector&>(hull).GetGameplayVariant();
    // Last, so that the target is complete before it goes to sleep.
    object.SetActive(false);
    return target;
}

TutorialSpawner& AddSpawner(GameObject& parent, const JsonReader& entry) {
    const std::vector<Vector2> route = ReadPoints(entry, "route");
    // The spawner stands at the end of its route: with points A, B and C it is placed at C. The
    // waypoints become its children but keep their places in the world.
    GameObject& object = CreateAt(parent, "Spawner", route.back());
    auto& spawner = object.AddComponent<TutorialSpawner>();
    spawner.model = &PerRun<UnitCatalogue>().Require(entry["unit"]);
    spawner.enemiesPool = &PerRun<UnitCatalogue>().enemyPool;
    spawner.waypoints = AddWaypoints(object, route);
    entry.Read("returnRadius", spawner.returnRadius);
    object.SetActive(false);
    return spawner;
}

/// The pier is there from the start; only its berth opens later.
GameObject& AddClosedJetty(const SeaMap& map, const JsonReader& entry) {
    Structures::Jetty& jetty = AddJetty(map.Place(entry, "Jetty"));
    jetty.markerVisibilityRadius = JettyMarkerRadius;
    // The jetty's object is the pier's "Zone" node, which also holds the market, so neither
    // docking nor selling is possible until it is activated.
    jetty.GetGameObject().SetActive(false);
    return jetty.GetGameObject();
}

// BuildPlayer does the common work on the derived type, and the scene sees just the base class.
// The tutorial's ship is set before the player is handed to the scene.
PlayerController& BuildApprentice(GameObject& object) {
    auto& player = BuildPlayer<TutorialPlayerController>(object);
    player.tutorialShipModel = PerRun<TutorialCatalogue>().ship;
    return player;
}

void AddLessons(const SeaMap& map, const SeaHud& hud, PlayerController& player) {
    const JsonReader voyage = map.json["voyage"];
    GameObject& object = GameObject::Create("FirstVoyage");
    AddTutorialPopup(hud.canvas);

    // Throws std::bad_cast if the scene was built with another player, so this hook cannot be used
    // without BuildApprentice.
    auto& apprentice = dynamic_cast<TutorialPlayerController&>(player);
    // The waypoints hang on the lesson's object and not on the ship, which would otherwise carry
    // its own goals along.
    apprentice.waypoints = AddWaypoints(object, ReadPoints(voyage, "autopilot"));
    apprentice.handFollowTarget = AddDemonstration(*hud.screen);

    auto& manager = object.AddComponent<GameplayTutorialManager>();
    manager.config = &PerRun<TutorialCatalogue>().firstVoyage;
    manager.fxPool = &PerRun<EffectCatalogue>().vfxPool;
    manager.hold = player.hold;
    // The hold and the guns are those of the player already in the scene, so BuildPlayer has to
    // have filled in both fields by now.
    manager.fireComponent = player.fireComponent;
    manager.releaseText = AddFireHint(*hud.screen);
    manager.buoyController = AddBuoys(object, ReadPoints(voyage, "buoys"));
    manager.tutorialTarget = AddTarget(object, voyage["target"]);
    manager.tutorialSpawner = AddSpawner(object, voyage["enemy"]);
    manager.jetty = AddClosedJetty(map, voyage["jetty"]);
}

} // namespace

void BuildFirstVoyage(Container& container) {
    // Both hooks are given here. Leaving out buildPlayer would make the cast in AddLessons fail.
    BuildSeaScene(container, "Tutorial", {.buildPlayer = BuildApprentice, .addLessons = AddLessons});
}

} // namespace Content
