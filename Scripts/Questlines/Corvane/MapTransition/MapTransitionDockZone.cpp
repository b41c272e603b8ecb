/*
 * Carries a ship through a gate, from the end of docking to the call that travels to the next
 * location. Trigger events keep track of the player in the zone, and the jetty's docking event
 * opens the dialog for that player. A refusal turns the ship around, while acceptance leads to
 * Cross, where the cheat also joins without a dialog. The player and the scene name are then
 * handed from step to step: camera pan, keys, gate, waypoint route, arrival. Until arrival,
 * _crossing holds the ship under way, and its death calls the whole sequence off.
 */
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Animator.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/MapTarget/MapQuestActionHandler.h"
#include "Scripts/Questlines/Corvane/MapTransition/CinematicWaypointFollower.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDialog.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Saves/LocationConfig.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Location/LocationsRegistry.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"

#include <fmt/format.h>

namespace Questlines::Corvane::MapTransition {

using namespace Engine;
using ::Corvane::Services::Location::ILocationService;
using ::Corvane::Services::Location::LocationsRegistry;
using ::Corvane::Structures::Jetty;

namespace {

constexpr float PanSeconds = 1.5f;
constexpr std::string_view OpenTrigger = "Open";
constexpr std::string_view OpenClip = "open";

// Matches any clip whose name contains "open" in any letter case, so "Gate_Open" passes. Only the
// clip's name is lowered, which means OpenClip itself must stay lowercase. The unsigned char
// parameter keeps std::tolower defined for characters outside ASCII.
bool IsOpening(const AnimationClip& clip) {
    const auto lowered = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return !std::ranges::search(clip.name, OpenClip, {}, lowered).empty();
}

} // namespace

// Must run before Start, which uses the focus adapter untested. Apart from the coordinator, the
// services are kept as plain pointers, and OnDestroy still calls the adapter, so it has to outlive
// this zone.
void MapTransitionDockZone::Construct(UISystem::Dialogs::DialogsManager& dialogsManager,
                                      UISystem::Screens::ScreenManager& screenManager,
                                      Core::QuestlinesCoordinator& coordinator,
                                      MapTarget::MapQuestActionHandler& focusAdapter, ILocationService& locationService,
                                      LocationsRegistry& locationsRegistry, GameEventsService& gameEvents) {
    _dialogsManager = &dialogsManager;
    _screenManager = &screenManager;
    _coordinator = coordinator;
    _focusAdapter = &focusAdapter;
    _locationService = &locationService;
    _locationsRegistry = &locationsRegistry;
    _gameEvents = &gameEvents;
}

void MapTransitionDockZone::CheatForceTransition() {
    if (transitionQuestline == nullptr || transitionQuestline->destinationSceneName.empty()) {
        Log::Warning("[Cheat] " + GetGameObject().Name() + ": no transitionQuestline/destination scene configured.");
        return;
    }
    // The ship may be anywhere on the map when the cheat is used, so an empty _player falls back
    // to a search of the scene.
    const Ref<PlayerController> player = _player ? _player : FindInScene<PlayerController>();
    if (!player) {
        Log::Warning("[Cheat] No PlayerController found to force transition.");
        return;
    }
    StartRoutine(ForceTransition(player));
}

void MapTransitionDockZone::Awake() {
    _jetty = GetComponent<Jetty>();
    _waypointFollower = GetComponent<CinematicWaypointFollower>();
}

void MapTransitionDockZone::Start() {
    _focusAdapter->RegisterGate(GetTransform());
    _jetty->OnDockingEnded.Add(this, &MapTransitionDockZone::HandleDockingEnded);
}

void MapTransitionDockZone::OnDestroy() {
    _focusAdapter->UnregisterGate(GetTransform());
    if (_jetty) {
        _jetty->OnDockingEnded.Remove(this, &MapTransitionDockZone::HandleDockingEnded);
    }
    DetachFromDialog();
    ForgetCrossing();
}

void MapTransitionDockZone::OnTriggerEnter(Collider& other) {
    if (const Ref<PlayerController> player = other.GetComponentInParent<PlayerController>()) {
        _visit.Enter(other);
        _player = player;
    }
}

void MapTransitionDockZone::OnTriggerExit(Collider& other) {
    // The order of the tests matters: _visit has to hear of each player collider that leaves, even
    // during docking. A player who leaves while docking is in progress is kept, so that
    // HandleDockingEnded still finds one.
    if (other.GetComponentInParent<PlayerController>() && _visit.Exit(other) && !_jetty->IsDockingInProgress()) {
        _player = nullptr;
    }
}

void MapTransitionDockZone::HandleDockingEnded() {
    if (!_player) {
        return;
    }
    _activeDialog = _dialogsManager->OpenDialog<MapTransitionDialog>();
    if (!_activeDialog) {
        HandleCancelled(); // Or the ship would lie here without a helm.
        return;
    }
    _activeDialog->Setup(transitionQuestline, transitionQuestline != nullptr
                                                  ? _coordinator->GetRunner(transitionQuestline->questlineId)
                                                  : nullptr);
    _activeDialog->OnTransitionAccepted.Add(this, &MapTransitionDockZone::HandleAccepted);
    _activeDialog->OnTransitionCancelled.Add(this, &MapTransitionDockZone::HandleCancelled);
}

void MapTransitionDockZone::HandleCancelled() {
    // Does nothing when no dialog was opened, so HandleDockingEnded can call this handler
    // directly.
    DetachFromDialog();
    if (_player) {
        _player->TurnAroundAndPush();
    }
}

void MapTransitionDockZone::DetachFromDialog() {
    // The field is emptied before the handlers are removed, so repeated calls from cancelling,
    // crossing and destruction are harmless.
    if (const Ref<MapTransitionDialog> dialog = std::exchange(_activeDialog, nullptr)) {
        dialog->OnTransitionAccepted.Remove(this, &MapTransitionDockZone::HandleAccepted);
        dialog->OnTransitionCancelled.Remove(this, &MapTransitionDockZone::HandleCancelled);
    }
}

Routine MapTransitionDockZone::ForceTransition(Ref<PlayerController> player) {
    // Comes before the teleport, because that puts the ship right in the berth.
    _jetty->SetSuppressAutoDock(true);
    const Transform& berth = _jetty->spawnPoint ? *_jetty->spawnPoint : GetTransform();
    player->Teleport(berth.Position(), berth.Rotation());
    if (cameraController) {
        cameraController->SnapToFollowTarget();
    }
    co_await NextFrame();
    // CheatForceTransition has already checked that the questline exists and names a scene.
    Cross(player, transitionQuestline->destinationSceneName);
}

void MapTransitionDockZone::Cross(Ref<PlayerController> player, const std::string& destinationScene) {
    DetachFromDialog();
    player->FinishDocking();
    player->SetInputEnabled(false);
    // Drops the subscription of an earlier crossing, so that one death cannot call this zone
    // twice.
    ForgetCrossing();
    _crossing = player;
    player->unitEntity->OnDeath.Add(this, &MapTransitionDockZone::CallOffCrossing);
    StartRoutine(PlayCinematic(player, destinationScene));
}

void MapTransitionDockZone::CallOffCrossing() {
    ForgetCrossing();
    // The routines cover the pan, the keys and the gate. The voyage itself belongs to the
    // follower, which has to be stopped separately. With both halted, Arrive is not reached and no
    // travel starts.
    StopAllRoutines();
    _waypointFollower->Stop();
    SetHudVisible(true);
    if (cameraController) {
        cameraController->ReturnToDefault();
    }
}

void MapTransitionDockZone::ForgetCrossing() {
    // The ship's entity may be gone before the player is, hence the second test. RemoveAll takes
    // off whatever this zone has subscribed to that death event.
    if (const Ref<PlayerController> player = std::exchange(_crossing, nullptr); player && player->unitEntity) {
        player->unitEntity->OnDeath.RemoveAll(this);
    }
}

// The scene name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine MapTransitionDockZone::PlayCinematic(Ref<PlayerController> player, std::string destinationScene) {
    co_await PanToGate(player->GetTransform().Position());
    co_await TurnKeys();
    co_await OpenGate();
    // The routine ends here while the ship is still sailing, so the callback holds its own copies
    // of the player and the scene name.
    _waypointFollower->StartFollowing(player, cinematicWaypoints,
                                      {this, [this, player, destinationScene] { Arrive(player, destinationScene); }});
}

void MapTransitionDockZone::Arrive(Ref<PlayerController> player, const std::string& destinationScene) {
    // From here on, a death no longer calls the crossing off.
    ForgetCrossing();
    if (const auto* const location = _locationsRegistry->GetBySceneName(destinationScene)) {
        // Listeners hear of the transition before the travel is requested.
        _gameEvents->RaiseMapTransitioned(location->sceneName);
        _locationService->TravelTo(location->id);
        return;
    }

    Log::Error(fmt::format("[MapTransition] '{}' is not a known location in LocationsRegistry — check "
                           "{}.destinationSceneName against the registry.",
                           destinationScene, transitionQuestline->name));
    // With nowhere to go, the player gets back what the crossing took: the HUD, the default camera
    // and the controls.
    SetHudVisible(true);
    if (cameraController) {
        cameraController->ReturnToDefault();
    }
    if (player) {
        player->SetInputEnabled(true);
    }
}

Routine MapTransitionDockZone::PanToGate(Vector3 start) {
    const Ref<Transform> target = GameObject::Create("CameraCinematicTarget").GetTransform();
    target->SetPosition(start);
    // Without waypoints the camera is left alone, but the wait below still lasts the full
    // PanSeconds.
    if (cameraController && !cinematicWaypoints.empty()) {
        cameraController->NextLocation(cameraTransitionConfig, target);
    }
    SetHudVisible(false); // After the camera, which brings the HUD back as it stops idling.

    const Vector3 gate = GatePosition();
    for (float elapsed = 0.0f; elapsed < PanSeconds;) {
        elapsed += Time::DeltaTime();
        // The pan eases in and out: after 0.75 of the 1.5 seconds the target is halfway, and it
        // moves slowest near both ends.
        target->SetPosition(Vector3::Lerp(start, gate, Math::SmoothStep(0.0f, 1.0f, elapsed / PanSeconds)));
        co_await NextFrame();
    }
    // The last frame seldom lands on exactly 1.5 seconds, so the end position is set outright.
    target->SetPosition(gate);
}

// Prefers the gate's animator, then the first waypoint if that is set, and finally the zone's own
// position, so the pan has an end point even with nothing configured.
Vector3 MapTransitionDockZone::GatePosition() const {
    if (gateAnimator) {
        return gateAnimator->GetTransform().Position();
    }
    const bool hasRoute = !cinematicWaypoints.empty() && cinematicWaypoints.front();
    return (hasRoute ? *cinematicWaypoints.front() : GetTransform()).Position();
}

// Each key starts when the one before it is halfway through its clip. With clips of 2 and 1
// seconds, the second key starts at 1.0, the loop ends at 1.5, and the final wait ends at 2.0. A
// key without a matching clip is still triggered but adds no wait.
Routine MapTransitionDockZone::TurnKeys() {
    float lastClipLength = 0.0f;
    for (const Ref<Animator> key : keyAnimators) {
        if (!key) {
            continue;
        }
        key->SetTrigger(OpenTrigger);
        if (const AnimationClip* const clip = key->FindClip(OpenClip)) {
            lastClipLength = clip->length;
            co_await Seconds(lastClipLength * 0.5f);
        }
    }
    if (lastClipLength > 0.0f) {
        co_await Seconds(lastClipLength * 0.5f);
    }
}

Routine MapTransitionDockZone::OpenGate() {
    if (!gateAnimator) {
        co_return;
    }
    gateAnimator->SetTrigger(OpenTrigger);
    // Waits for only half of the opening clip, so the ship sets off while the gate is still
    // moving. If no clip matches, it sets off at once.
    if (const auto clip = std::ranges::find_if(gateAnimator->clips, IsOpening); clip != gateAnimator->clips.end()) {
        co_await Seconds(clip->length * 0.5f);
    }
}

void MapTransitionDockZone::SetHudVisible(bool isVisible) const {
    _screenManager->GetScreen<::Corvane::UI::Screens::GameScreen>()->SetIdleUiVisible(isVisible);
}

} // namespace Questlines::Corvane::MapTransition
