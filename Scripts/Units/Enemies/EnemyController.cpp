/*
 * Runs one pooled enemy ship through its lives. Construct hands over the services, Awake hooks the
 * unit's events, and Init builds what belongs to one life: hull, unit, guns, movement, agent,
 * blackboard and state machine, in an order that lets later parts use earlier ones. While the ship
 * lives, FixedUpdate steps the state machine, then the targeting, then the aground check, and
 * Update handles the zone timer and combat turning. Death starts a timer that ends in
 * ReturnToPool.
 */
#include "Scripts/Units/Enemies/EnemyController.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extensions/CameraExtensions.h"
#include "Scripts/Extensions/LocationServiceExtensions.h"
#include "Scripts/Game/Blackboard.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Interfaces/IShipSpawner.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Strategies/Input/AISailingInputStrategy.h"
#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"
#include "Scripts/Strategies/Input/IInputStrategyFactory.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Enemies/Components/EnemyFireComponent.h"
#include "Scripts/Units/Enemies/EnemyBlackboardFactory.h"
#include "Scripts/Units/Enemies/EnemyBoardingSetup.h"
#include "Scripts/Units/Enemies/EnemyDropMapBuilder.h"
#include "Scripts/Units/Enemies/EnemyPoolReturner.h"
#include "Scripts/Units/Enemies/FSM/StateMachineFactory.h"
#include "Scripts/Units/OutOfCombatTracker.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Units::Enemies {

using namespace Engine;

namespace {

constexpr float WreckSeconds = 15.0f; ///< Unscaled, from its death until it goes back to the pool.

} // namespace

// Defined here and not in the header because the unique_ptr members point at types that are only
// declared there, and destroying those needs their full definitions.
EnemyController::EnemyController() = default;
EnemyController::~EnemyController() = default;

void EnemyController::Construct(
    Strategies::Input::IInputStrategyFactory& factory, std::unique_ptr<Navigation::NavigationAgent> agent,
    Pickups::PickupSpawner& pickupSpawner, Sounds::AudioManager& audioManager, const Game::GameSettings& gameSettings,
    Questlines::Corvane::GameEventsService& gameEvents, Player::PlayerController& playerController,
    Saves::BossesSave& bossesSave, Services::Location::ILocationService& locationService,
    Data::UnitsRegistry& unitsRegistry, const Factions::Data::FactionsModel& factionsModel) {
    _inputFactory = &factory;
    _agent = std::move(agent);
    _gameSettings = &gameSettings;
    _playerController = playerController;
    _bossesSave = &bossesSave;
    _locationService = &locationService;
    _unitsRegistry = &unitsRegistry;
    // These helpers need services that arrive only now, hence the optionals. Init and Death use
    // them without a check, so Construct has to come first.
    _deathEffects.emplace(pickupSpawner, gameEvents, bossesSave);
    _shipInitializer.emplace(gridItem, audioManager);
    _targeting.emplace(unitsRegistry, factionsModel);
}

void EnemyController::Awake() {
    // These subscriptions belong to the object and last through its pooled lives. Made in Init,
    // they could pile up with each reuse and run Death several times for one sinking.
    unitEntity->OnDeath.Add(this, &EnemyController::Death);
    unitEntity->OnBecomeBoardable.Add(this, &EnemyController::HandleBecomeBoardable);
}

void EnemyController::Init(const Data::AIUnitModel& model, Factions::Faction faction, const Waypoints& waypoints,
                           Vector3 position, std::optional<Quaternion> rotation, Interfaces::IShipSpawner& zone,
                           bool spawnWithCrew) {
    _model = &model;
    _spawnWithCrew = spawnWithCrew;
    _agroundSeconds = 0.0f;
    _agroundSince = position;
    _spawner = &zone;
    _camera = Camera::Main();
    // A reused ship must not inherit the turning bonus or the return timer of its last life.
    _combatScaling = {};
    _zoneTracker.StopReturnTimer();
    // The static cast checks nothing at run time, so the factory has to return a desired-direction
    // strategy for an AI model.
    _input = std::static_pointer_cast<Strategies::Input::IDesiredDirectionInputStrategy>(
        _inputFactory->Create(model, nullptr));

    // The hull comes first, because the unit, guns, movement and ram below all take the instance
    // it yields.
    _ship = _shipInitializer->CreateShip(model, position, rotation, GetTransform(), *physicsComponent);
    InitUnit(faction);
    fireComponent->Init(&model, GetRigidbody(), *_ship.instance);
    fireComponent->SetEnabled(true);
    EnemyShipInitializer::InitMovement(*movementComponent, model, *_ship.instance, GetRigidbody(), _input);
    InitAgent();
    _unitsRegistry->RegisterUnit(*unitEntity);
    _shipInitializer->InitRam(model, *_ship.instance, *GetHealthComponent(), *_gameSettings);
    _targeting->ResetTimerJitter(Time::FixedDeltaTime);
    // The blackboard stores pointers to the agent and the input, so both must be ready by now, and
    // the state machine is then built from it.
    _blackboard = EnemyBlackboardFactory::Create(*this, *_agent, *_input, waypoints, zone);
    CreateStateMachine();
}

void EnemyController::InitUnit(Factions::Faction faction) {
    const float crewPower = EnemyBoardingSetup::ResolveBaseCrewPower(*_gameSettings, _spawnWithCrew, *_model);
    // Loot is settled at spawn from the player's level at that moment; levelling up during the
    // fight does not change it.
    _dropMap = EnemyDropMapBuilder::Build(*_model, _playerController->GetLevel(), *_gameSettings,
                                          _spawner->IsTutorialSpawner(), *_bossesSave);
    unitEntity->InitEnemyShip(_ship.instance, *_model, _dropMap, faction,
                              EnemyBoardingSetup::ResolveRules(*_gameSettings), _gameSettings->enableBoarding,
                              crewPower);
    // On top of the model's own, so a model's armour counts twice.
    unitEntity->SetAdditionalArmor(_model->armor);
}

void EnemyController::InitAgent() {
    const Data::BehaviorModel& behavior = *_model->behaviorModel;
    // Caravans and pursuers may sail beyond the world, and for them the radius passed to the agent
    // is 0.
    const bool mayLeaveWorld =
        behavior.defaultState == Data::DefaultState::Caravan || behavior.behavior == Data::BehaviorType::Pursuer;
    _agent->Init(GetTransform(), *_input, _model->shipModel->baseStats.At(StatsSystem::Data::StatType::UpwindAngle),
                 mayLeaveWorld ? 0.0f : LocationServiceExtensions::GetMaxWorldRadius(_locationService),
                 behavior.rerouteOnObstacle);
}

void EnemyController::CreateStateMachine() {
    _stateMachine =
        FSM::StateMachineFactory::CreateFSM(*_blackboard, DEATH_TRIGGER, BOARDABLE_TRIGGER, BOARDED_TRIGGER);
    // Hooked up before Init, so that a state change raised while the machine starts is recorded
    // too.
    _stateMachine->OnStateChanged.Add(this, &EnemyController::OnStateChanged);
    _stateMachine->Init();
}

void EnemyController::OnStateChanged(const Engine::MachineState& state) {
    debugCurrentState = state.Name();
}

void EnemyController::Update() {
    _zoneTracker.Update();
    const std::shared_ptr<OutOfCombatTracker>& tracker = unitEntity->GetOutOfCombatTracker();
    // A unit without a tracker counts as out of combat. In a long fight the multiplier grows only
    // after the delay: 20 seconds past it, at 0.05 per second, it has gone from 1 to 2.
    _combatScaling.Tick(tracker && tracker->IsInCombat(), Time::DeltaTime());
    movementComponent->combatAngularMultiplier = _combatScaling.Multiplier();
}

void EnemyController::FixedUpdate() {
    // There is no state machine before the first Init or after OnDespawn. Once the unit is dead,
    // its thinking, targeting and aground check stop while the wreck waits for the pool.
    if (!_stateMachine || unitEntity->IsDead()) {
        return;
    }
    _stateMachine->OnLogic();
    _targeting->Tick(Time::FixedDeltaTime, *unitEntity, *_model, *_stateMachine, *_blackboard, *fireComponent);
    CheckAground();
}

void EnemyController::CheckAground() {
    // A ship under sail that neither makes way nor comes round has run onto something that its rudder cannot turn it
    // off.
    constexpr float AgroundDistance = 3.0f;
    constexpr float AgroundTurn = 5.0f; // Degrees.
    constexpr float AgroundSeconds = 3.0f;
    constexpr float ComeAwaySeconds = 4.0f;
    // Another kind of input gives null here, and such a ship never counts as aground. As
    // isUnderSail includes this test, the pointer is valid wherever ComeAway is reached.
    const auto sailing = std::dynamic_pointer_cast<Strategies::Input::AISailingInputStrategy>(_input);
    // A ship that is stopped, slowed to nothing or kinematic stands still for a reason other than
    // land, so it must not run up the timer.
    const bool isUnderSail = sailing && sailing->IsUnderSail() && movementComponent->IsEnabled() &&
                             movementComponent->speedMultiplier > 0.0f && !GetRigidbody()->IsKinematic();
    const Vector3 position = GetTransform().Position();
    const float heading = GetTransform().Forward().Yaw();
    // The reference point stays put between restarts, so slow progress adds up: at 2 units a
    // second a ship passes the 3 units before its 3 seconds are over. DeltaAngle takes the short
    // way round, so going from 359 to 2 degrees counts as 3, not 357.
    if (!isUnderSail || Vector3::Distance(position, _agroundSince) > AgroundDistance ||
        std::abs(Math::DeltaAngle(_agroundHeading, heading)) > AgroundTurn) {
        _agroundSince = position;
        _agroundHeading = heading;
        _agroundSeconds = 0.0f;
        return;
    }
    _agroundSeconds += Time::FixedDeltaTime;
    if (_agroundSeconds >= AgroundSeconds) {
        // Starting the count again makes a ship that is still stuck wait another 3 seconds for its
        // next order, instead of getting one at each physics step.
        _agroundSeconds = 0.0f;
        // Astern may be land too, where the ship lies on the land's own cells; then the water is where they end.
        const Vector3 offshore = (_agent->NearestOpenWater() - position).Horizontal();
        // Open water 3 units away or nearer gives no heading to steer for, and a zero vector is
        // passed instead.
        sailing->ComeAway(ComeAwaySeconds, offshore.Magnitude() > AgroundDistance ? offshore : Vector3::Zero);
    }
}

Ref<Rigidbody> EnemyController::GetRigidbody() const {
    return physicsComponent->root;
}

bool EnemyController::IsOnScreen() const {
    return _camera && CameraExtensions::IsPointOnScreen(*_camera, GetTransform().Position());
}

bool EnemyController::IsPlayerNearby() const {
    const float reach = _gameSettings->maxDistanceToPlayerForBattle;
    // Both sides are squared: a reach of 50 admits squared distances up to 2500, the limit
    // included.
    return _unitsRegistry->GetSqrDistanceToPlayer(*unitEntity) <= reach * reach;
}

void EnemyController::StartMovement() {
    movementComponent->SetEnabled(true);
}

void EnemyController::StopMovement() {
    movementComponent->SetEnabled(false);
}

void EnemyController::SetKinematic(bool isKinematic) {
    physicsComponent->SetKinematic(isKinematic);
}

void EnemyController::Teleport(Vector3 position) {
    physicsComponent->Spawn(position);
}

void EnemyController::HandleBecomeBoardable() {
    // Where crewless ships can be boarded, a sound hull fights on. A beaten one takes no more damage, so only the
    // boardable state's timeout can end it.
    if (!_gameSettings->IsCrewlessBoardingEnabled() || GetHealthComponent()->IsDead()) {
        _stateMachine->Trigger(BOARDABLE_TRIGGER);
    }
}

void EnemyController::Death() {
    // Tweens still running on the transform or the body would work against the physics, which
    // takes the wreck over once it stops being kinematic.
    Tweens::Kill(GetTransform());
    Tweens::Kill(GetRigidbody());
    // The ship leaves the registry before OnDeath is raised, so listeners that search it no longer
    // find the wreck.
    _unitsRegistry->UnregisterUnit(*unitEntity);
    _stateMachine->Trigger(DEATH_TRIGGER);
    fireComponent->Disable();
    StopMovement();
    SetKinematic(false);
    // Without a spawner the loot counts as destructible.
    _deathEffects->SpawnLoot(*unitEntity, _dropMap, !_spawner || _spawner->IsLootDestructible());
    // Listeners run while the model and hull are still set, since ReturnToPool clears them only
    // later, and before the kill is counted.
    OnDeath.Raise(*this);
    _deathEffects->RegisterKillStats(*unitEntity, *_model);
    // The call is tied to this object, so OnDespawn can cancel it if the ship goes back sooner.
    // Left running, it could send a reused ship to the pool in the middle of its next life.
    Tweens::DelayedCall(this, WreckSeconds, {this, &EnemyController::ReturnToPool}).SetUnscaled();
}

void EnemyController::ReturnToPool() {
    EnemyPoolReturner::Return(*physicsComponent, _model != nullptr ? _model->shipModel : nullptr, _ship, *enemiesPool,
                              *this);
    // Cleared only after the return, which needs the ship model and the hull.
    _model = nullptr;
    _ship = {};
}

void EnemyController::OnDespawn() {
    Tweens::Kill(this);
    // The states point at the blackboard, agent and input, and the next Init replaces the
    // blackboard and input. Dropping the machine here keeps old states from reaching replaced
    // objects, and leaves FixedUpdate idle in the pool.
    _stateMachine.reset();
    PoolableObject::OnDespawn();
}

} // namespace Corvane::Units::Enemies
