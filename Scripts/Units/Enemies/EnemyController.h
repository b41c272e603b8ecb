#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/StateMachine.h"
#include "Scripts/Factions/Faction.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/Units/Enemies/EnemyCombatScalingModule.h"
#include "Scripts/Units/Enemies/EnemyDeathEffects.h"
#include "Scripts/Units/Enemies/EnemyShipInitializer.h"
#include "Scripts/Units/Enemies/EnemyShipUnitEntity.h"
#include "Scripts/Units/Enemies/EnemyTargetingModule.h"
#include "Scripts/Units/Enemies/EnemyZoneTracker.h"
#include "Scripts/Units/Enemies/Waypoints.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
class SpringJoint;
} // namespace Engine

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Game {
class Blackboard;
class GameSettings;
} // namespace Corvane::Game

namespace Corvane::Navigation {
class NavigationAgent;
}

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Strategies::Input {
class IInputStrategyFactory;
class IDesiredDirectionInputStrategy;
} // namespace Corvane::Strategies::Input

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Units::Enemies {

/// One pooled enemy ship. A spawner takes it from the pool and calls Init, which gives it a hull, guns, loot and a
/// mind. When it sinks it leaves its loot, and after a while it goes back to the pool by itself.
class EnemyController final : public PoolingSystem::PoolableObject {
public:
    static constexpr char DEATH_TRIGGER[] = "OnDeath";
    static constexpr char BOARDABLE_TRIGGER[] = "OnBoardable";
    static constexpr char BOARDED_TRIGGER[] = "OnBoarded";

    Engine::Event<EnemyController&> OnDeath;

    PoolingSystem::PoolController* enemiesPool = nullptr;
    Engine::Ref<EnemyShipUnitEntity> unitEntity;
    Engine::Ref<Ship::Components::ShipMovementComponent> movementComponent;
    Engine::Ref<Components::EnemyFireComponent> fireComponent;
    Engine::Ref<Ship::Components::ShipPhysicsComponent> physicsComponent;
    Engine::Ref<Engine::SpringJoint> anchor; ///< On an inactive child, and connected to the root body.
    Engine::Ref<Navigation::Items::DynamicGridItem> gridItem;
    std::string debugCurrentState; ///< The name of the AI's state, for whoever inspects a ship.

    EnemyController();
    ~EnemyController() override;

    void Construct(Strategies::Input::IInputStrategyFactory& factory,
                   std::unique_ptr<Navigation::NavigationAgent> agent, Pickups::PickupSpawner& pickupSpawner,
                   Sounds::AudioManager& audioManager, const Game::GameSettings& gameSettings,
                   Questlines::Corvane::GameEventsService& gameEvents, Player::PlayerController& playerController,
                   Saves::BossesSave& bossesSave, Services::Location::ILocationService& locationService,
                   Data::UnitsRegistry& unitsRegistry, const Factions::Data::FactionsModel& factionsModel);

    /// Starts a life.
    void Init(const Data::AIUnitModel& model, Factions::Faction faction, const Waypoints& waypoints,
              Engine::Vector3 position, std::optional<Engine::Quaternion> rotation, Interfaces::IShipSpawner& zone,
              bool spawnWithCrew);

    /// Null, like the hull and the state machine, while it rests in the pool.
    const Data::AIUnitModel* Model() const { return _model; }
    Engine::Ref<Ship::ShipController> ShipInstance() const { return _ship.instance; }
    Engine::StateMachine* GetStateMachine() const { return _stateMachine.get(); }
    /// The body that sails.
    Engine::Ref<Engine::Rigidbody> GetRigidbody() const;
    Engine::Ref<Corvane::Components::Health::HealthComponent> GetHealthComponent() const {
        return unitEntity->GetHealthComponent();
    }
    Engine::Ref<Crew::CrewComponent> GetCrewComponent() const { return unitEntity->crewComponent; }
    bool SpawnWithCrew() const { return _spawnWithCrew; }
    const Loot& DropMap() const { return _dropMap; }

    bool IsInZone() const { return _zoneTracker.IsInZone(GetTransform(), _spawner.Get()); }
    void ResetReturnTimer() { _zoneTracker.ResetReturnTimer(); }
    bool IsOnScreen() const;
    bool IsPlayerNearby() const;
    /// Ships fight only where the player may see it.
    bool HasAudience() const { return IsOnScreen() || IsPlayerNearby(); }

    void StartMovement();
    void StopMovement();
    void SetKinematic(bool isKinematic);
    void Teleport(Engine::Vector3 position);

    void OnDespawn() override;

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void InitUnit(Factions::Faction faction);
    void InitAgent();
    void CreateStateMachine();

    /// Turns a ship that has run aground away from the shore.
    void CheckAground();
    void HandleBecomeBoardable();
    void Death();
    void ReturnToPool();
    void OnStateChanged(const Engine::MachineState& state);

    const Game::GameSettings* _gameSettings = nullptr;
    Strategies::Input::IInputStrategyFactory* _inputFactory = nullptr;
    Services::Location::ILocationService* _locationService = nullptr;
    Saves::BossesSave* _bossesSave = nullptr;
    Data::UnitsRegistry* _unitsRegistry = nullptr;
    Engine::Ref<Player::PlayerController> _playerController;
    Engine::Ref<Engine::Camera> _camera;

    std::optional<EnemyDeathEffects> _deathEffects;
    std::optional<EnemyShipInitializer> _shipInitializer;
    std::optional<EnemyTargetingModule> _targeting;
    EnemyCombatScalingModule _combatScaling;
    EnemyZoneTracker _zoneTracker;

    const Data::AIUnitModel* _model = nullptr;
    Engine::Ref<Interfaces::IShipSpawner> _spawner;
    bool _spawnWithCrew = false;
    float _agroundSeconds = 0.0f; ///< Under sail, neither far from where it was then nor turned far from its heading.
    Engine::Vector3 _agroundSince;
    float _agroundHeading = 0.0f; ///< Degrees, then.
    Loot _dropMap;
    EnemyShipInitializer::Hull _ship;
    std::shared_ptr<Strategies::Input::IDesiredDirectionInputStrategy> _input;
    std::unique_ptr<Navigation::NavigationAgent> _agent;
    std::unique_ptr<Game::Blackboard> _blackboard;
    std::unique_ptr<Engine::StateMachine> _stateMachine; ///< Its states point at the three above.
};

} // namespace Corvane::Units::Enemies
