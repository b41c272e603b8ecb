#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Structures/ZoneVisit.h"

namespace Engine {
class Rigidbody;
class SpringJoint;
} // namespace Engine

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::VFX {
class ReleaseHintService;
}

namespace UISystem::Screens {
class ScreenManager;
}

class CustomJoystick;

namespace Corvane::Structures {

class BlackMarket;

/// Where the ship moors: when the player lets go of the helm inside its trigger, the ship is brought into the berth,
/// its cargo is sold, and the port opens.
class Jetty final : public Engine::Component, public Interfaces::IMarkerTarget {
public:
    /// Raised before the port is loaded.
    Engine::Event<> OnDockingEnded;

    Engine::Sprite anchorIcon;
    Engine::Ref<Engine::SpringJoint> leftJoint; ///< The berth lies between these two.
    Engine::Ref<Engine::SpringJoint> rightJoint;
    Engine::Vector3 frontAnchorPosition{0.0f, 0.0f, 5.0f}; ///< The bow, in the ship's space.
    float dockingStopSpeed = 2.0f;                         ///< The share of its way that the ship loses in a second.
    float dockingMoveDuration = 3.0f;                      ///< Seconds, like all durations here.
    float durationAfterDocking = 0.0f;
    bool dockOnStart = true; ///< The ship starts inside the trigger, and must leave it before it can dock.
    bool loadSceneOnDock = true;
    bool alwaysParkForward = false; ///< Heads as the coastline point does, and not along the berth.
    float exitCooldownDuration = 1.0f;
    float entryHealDuration = 1.0f;
    Engine::Ref<Engine::Transform> spawnPoint;     ///< Where a voyage begins. Optional.
    Engine::Ref<Engine::Transform> coastlinePoint; ///< What the stern must then keep clear of. Optional.
    Engine::Ref<BlackMarket> blackMarket;          ///< Optional.
    Markers::MarkerType markerType = Markers::MarkerType::World;
    float markerVisibilityRadius = 200.0f;

    void Construct(Ads::AdService& adService, Services::Scene::ISceneLoader& sceneLoader, CustomJoystick& joystick,
                   VFX::ReleaseHintService& releaseHintService, const Game::GameSettings& gameSettings,
                   UISystem::Screens::ScreenManager& screenManager);

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return markerType; }
    Engine::Sprite GetMarkerIcon() const override { return anchorIcon; }
    Markers::WorldMarkerRule GetWorldMarkerRule() const override {
        return {.visibilityRadius = markerVisibilityRadius};
    }

    /// Does nothing when the ship is docked already.
    void Dock(Units::Player::PlayerController& player);
    /// For the ship to call when it sails on.
    void FinishDocking();
    bool IsDockingInProgress() const { return _isDockingInProgress; }
    /// While set, neither contact nor a release docks.
    bool SuppressAutoDock() const { return _suppressAutoDock; }
    void SetSuppressAutoDock(bool suppress) { _suppressAutoDock = suppress; }

private:
    void Awake() override;
    void Start() override { StartRoutine(RegisterMarker()); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Routine RegisterMarker();
    void HandleJoystickReleased();
    void StopWaiting();
    Engine::Vector3 BerthHeading(const Engine::Transform& ship) const;
    Engine::Routine DockingRoutine(Engine::Ref<Engine::Rigidbody> body, Engine::Vector3 heading);
    Engine::Routine BringToRest(Engine::Ref<Engine::Rigidbody> body);
    Engine::Routine MoveIntoBerth(Engine::Ref<Engine::Rigidbody> body, Engine::Quaternion finalRotation);

    Ads::AdService* _adService = nullptr;
    Services::Scene::ISceneLoader* _sceneLoader = nullptr;
    Engine::Ref<CustomJoystick> _joystick;
    VFX::ReleaseHintService* _releaseHintService = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;

    ZoneVisit _visit;
    float _exitCooldownTimer = 0.0f;
    Engine::Ref<Units::Player::PlayerController> _waitingPlayer;
    bool _isDockingInProgress = false;
    bool _suppressAutoDock = false;
};

} // namespace Corvane::Structures
