#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Structures/ZoneVisit.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Corvane::CameraSystem {
class CameraController;
}

namespace Corvane::Services::Location {
class ILocationService;
class LocationsRegistry;
} // namespace Corvane::Services::Location

namespace Corvane::Structures {
class Jetty;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Questlines::Core {
class QuestlinesCoordinator;
}

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Questlines::Corvane::MapTarget {
class MapQuestActionHandler;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::CameraSystem::Transitions {
struct GateCinematicTransitionSO;
}

namespace Questlines::Corvane::MapTransition {

class CinematicWaypointFollower;
class MapTransitionDialog;
class MapTransitionQuestlineSO;

/// The berth before a gate. A ship that docks here is shown the gate's dialog, and is then either turned away or taken
/// through to the next sea. It shares its object with a trigger, a CinematicWaypointFollower, and a Jetty that does not
/// load the port.
class MapTransitionDockZone final : public Engine::Component {
public:
    const MapTransitionQuestlineSO* transitionQuestline = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> cinematicWaypoints; ///< The route through the gate.
    Engine::Ref<Engine::Animator> gateAnimator;
    std::vector<Engine::Ref<Engine::Animator>> keyAnimators; ///< Turned in this order.
    Engine::Ref<::Corvane::CameraSystem::CameraController> cameraController;
    const ::Corvane::CameraSystem::Transitions::GateCinematicTransitionSO* cameraTransitionConfig = nullptr;

    void Construct(UISystem::Dialogs::DialogsManager& dialogsManager, UISystem::Screens::ScreenManager& screenManager,
                   Core::QuestlinesCoordinator& coordinator, MapTarget::MapQuestActionHandler& focusAdapter,
                   ::Corvane::Services::Location::ILocationService& locationService,
                   ::Corvane::Services::Location::LocationsRegistry& locationsRegistry, GameEventsService& gameEvents);

    /// For developers: brings the ship here and crosses, whatever the gate asks.
    void CheatForceTransition();

private:
    using PlayerController = ::Corvane::Units::Player::PlayerController;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void HandleDockingEnded();
    void HandleAccepted(const std::string& destinationScene) { Cross(_player, destinationScene); }
    void HandleCancelled();
    void DetachFromDialog();

    // These carry the player along, since the zone forgets a ship that has sailed out of it.
    Engine::Routine ForceTransition(Engine::Ref<PlayerController> player);
    void Cross(Engine::Ref<PlayerController> player, const std::string& destinationScene);
    Engine::Routine PlayCinematic(Engine::Ref<PlayerController> player, std::string destinationScene);
    void Arrive(Engine::Ref<PlayerController> player, const std::string& destinationScene);
    /// A ship sunk on the way stays on this sea, and its defeat takes its usual course.
    void CallOffCrossing();
    void ForgetCrossing();

    Engine::Routine PanToGate(Engine::Vector3 start);
    Engine::Vector3 GatePosition() const;
    Engine::Routine TurnKeys();
    Engine::Routine OpenGate();
    void SetHudVisible(bool isVisible) const;

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::Ref<Core::QuestlinesCoordinator> _coordinator;
    MapTarget::MapQuestActionHandler* _focusAdapter = nullptr;
    ::Corvane::Services::Location::ILocationService* _locationService = nullptr;
    ::Corvane::Services::Location::LocationsRegistry* _locationsRegistry = nullptr;
    GameEventsService* _gameEvents = nullptr;

    Engine::Ref<::Corvane::Structures::Jetty> _jetty;
    Engine::Ref<CinematicWaypointFollower> _waypointFollower;
    ::Corvane::Structures::ZoneVisit _visit;
    Engine::Ref<PlayerController> _player;
    Engine::Ref<MapTransitionDialog> _activeDialog;
    Engine::Ref<PlayerController> _crossing;
};

} // namespace Questlines::Corvane::MapTransition
