/*
 * Builds a map's gate from its JSON entry: the placed wall, a dock zone with its berth, doors,
 * keys and waypoints, and a sign with a button template. AddSeaGate finds the questline first and
 * gives the same one to the dock and the sign, so both speak of the same task. A map without a
 * "gate" entry is left as it is.
 */
#include "Content/Gates/SeaGate.h"

#include "Content/Kit/Kit.h"
#include "Content/Maps/CameraCatalogue.h"
#include "Content/Maps/SeaMap.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Sea/SeaGateMotion.h"
#include "Content/Sea/SeaLook.h"
#include "Content/Structures/Harbours.h"
#include "Engine/Render/Animator.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Questlines/Corvane/MapTransition/CinematicWaypointFollower.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionGate.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/UI/Buttons/AttachedIconButton.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Corvane::MapTransition;
using Corvane::UI::Buttons::AttachedIconButton;

namespace {

constexpr std::string_view GateIcon = "Markers/Gate";
constexpr float BerthRadius = 15.0f;

// The button and the icon both start hidden under one container, and the sign receives each of
// them to switch between.
AttachedIconButton& BuildGateButton(GameObject& object) {
    const auto root = Kit::Root(object);
    const auto container = Kit::Box(root, "Container");
    const auto button = Kit::IconButton(container, "GateInfo", GateIcon, Kit::Tone::Gold, 200.0f).Hidden();
    Kit::Icon(button, "Badge", "Interface/Info", 80.0f).CenterAt(Anchor::BottomRight, -24.0f, 24.0f);

    auto& sign = root.Add<AttachedIconButton>();
    sign.container = container;
    // One piece fills two roles: what is pressed and what is shown or hidden.
    sign.button = button;
    sign.buttonView = button;
    sign.iconView = Kit::Icon(container, "GateIcon", GateIcon, 130.0f).Hidden();
    return sign;
}

const MapTransitionQuestlineSO& ReadQuestline(const JsonReader& name) {
    const auto id = name.As<std::string>();
    // A null pointer and a questline of another type both leave the cast as null, so the single
    // check below covers both. The failure is raised on the JSON value, which ties the message to
    // its place in the map's file.
    const auto* const questline =
        dynamic_cast<const MapTransitionQuestlineSO*>(PerRun<QuestCatalogue>().registry.GetById(id));
    if (questline == nullptr) {
        name.Fail(fmt::format("there is no gate questline '{}'", id));
    }
    return *questline;
}

MapTransitionDockZone& AddDockZone(GameObject& gate, const JsonReader& entry) {
    GameObject& zone = AddZone(gate, BerthRadius, Kit::Palette::Gold, "Markers/Key");
    Corvane::Structures::Jetty& berth = AddBerth(zone, gate);
    berth.anchorIcon = Sprite(GateIcon);
    // The berth must not load a scene by itself when a ship docks; the zone's own dock component
    // carries the questline, camera and animators of the crossing.
    berth.loadSceneOnDock = false;
    berth.alwaysParkForward = true;
    entry.Read("markerVisibilityRadius", berth.markerVisibilityRadius);
    zone.AddComponent<CinematicWaypointFollower>();

    auto& dock = zone.AddComponent<MapTransitionDockZone>();
    // The motion is added to the gate, not to the zone, and only its doors and keys are passed on
    // to the dock.
    const SeaGateMotion motion = SeaGateMotion::AddTo(gate);
    dock.gateAnimator = motion.doors;
    dock.keyAnimators = motion.keys;
    // The waypoints are children of the gate looked up by name, so the model has to keep these
    // names. They are stored in the order 0, 1, 2, which is the order of the list the dock
    // receives.
    for (const std::string_view waypoint : {"Waypoint_0", "Waypoint_1", "Waypoint_2"}) {
        dock.cinematicWaypoints.emplace_back(gate.GetTransform().Require(waypoint));
    }
    return dock;
}

} // namespace

void AddSeaGate(const SeaMap& map, Corvane::CameraSystem::CameraController& camera, Transform& player) {
    if (!map.json.Has("gate")) {
        return;
    }
    const JsonReader entry = map.json["gate"];
    // Looked up before the gate is placed, so a wrong id is reported before any object is built.
    const MapTransitionQuestlineSO& questline = ReadQuestline(entry["questline"]);
    GameObject& gate = map.Place(entry, map.Look().name + "SeaGate");

    MapTransitionDockZone& dock = AddDockZone(gate, entry);
    dock.transitionQuestline = &questline;
    dock.cameraController = camera;
    dock.cameraTransitionConfig = &PerRun<CameraCatalogue>().gate;

    // The sign sits on the gate itself, while the dock sits on the zone made by AddDockZone.
    auto& sign = gate.AddComponent<MapTransitionGate>();
    sign.transitionQuestline = &questline;
    sign.buttonTemplate = {"GateButton", BuildGateButton};
    sign.playerTransform = player;
    entry.Read("detectionRadius", sign.detectionRadius);
    entry.Read("interactionRadius", sign.interactionRadius);
}

} // namespace Content
