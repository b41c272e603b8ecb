/*
 * Runs the player's ship in a scene, from building its hull to saving what is left of its status
 * effects. Construct has to come before Awake, which hands the collected services to the death
 * controller and subscribes to unit and forge events. Init then builds the hull, reads the stats
 * and sets up the unit in that order, while movement waits in a coroutine for the first input.
 * From then on Update ends a docking and FixedUpdate turns the ship at the world's edge. Docking,
 * boarding, input locks and cinematics set the same movement switch directly, so the latest call
 * wins.
 */
#include "Scripts/Units/Player/PlayerController.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Crew/PlayerBoardingCooldown.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Extensions/LocationServiceExtensions.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Navigation/Items/DynamicGridItem.h"
#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Ship/Upgrades/UpgradesController.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/Strategies/Input/IInputStrategyFactory.h"
#include "Scripts/Strategies/Input/JoystickInputStrategy.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/Components/PlayerShipSensor.h"
#include "Scripts/Units/Player/Components/PlayerStatsComponent.h"

namespace Corvane::Units::Player {

using namespace Engine;
using Ship::Data::PlayerShipModel;
using Ship::Data::ShipModel;
using StatsSystem::Data::StatType;
using Structures::Jetty;

namespace {

// Speed that TurnAroundAndPush gives to both rigidbodies, in world units per second.
constexpr float TurnAroundSpeed = 15.0f;

// Tells an empty save slot (null) from an id that the settings do not know. It just logs: the
// callers pick the first available ship themselves.
void LogUnknownShip(const Saves::ShipSaveData* save) {
    const std::string problem =
        save != nullptr ? fmt::format("The saved ship '{}' is unknown", save->id) : "No ship is saved";
    Log::Error(LoggerExtensions::LogFormat(problem + "; the first ship stands in for it.", "PlayerController"));
}

} // namespace

// The services kept by pointer must outlive this component. The camera controller and the
// analytics wrapper may be null and are tested before use.
void PlayerController::Construct(
    Strategies::Input::IInputStrategyFactory& factory, Saves::ShipsSave& shipsSave, Sounds::AudioManager& audioManager,
    Ads::AdService& adService, CameraSystem::CameraController* cameraController,
    Services::Scene::ISceneLoader& sceneLoader, Services::Location::ILocationService& locationService,
    Game::CoroutineRunner& coroutineRunner, const Structures::Smithing::Data::ForgeUpgradesConfig& forgeUpgradesConfig,
    Saves::ForgeUpgradesSave& forgeUpgradesSave, VFX::ReleaseHintService& releaseHintService,
    const Game::VibrationController& vibrationController, Analytics::AnalyticsWrapper* analyticsWrapper,
    const Game::GameSettings& gameSettings, UISystem::Screens::ScreenManager& screenManager,
    UISystem::Dialogs::DialogsManager& dialogsManager, Data::UnitsRegistry& unitsRegistry,
    const Saves::TutorialSave& tutorialSave) {
    _inputFactory = &factory;
    _shipsSave = &shipsSave;
    _cameraController = cameraController;
    _locationService = &locationService;
    _forgeUpgradesConfig = &forgeUpgradesConfig;
    _forgeUpgradesSave = &forgeUpgradesSave;
    _analyticsWrapper = analyticsWrapper;
    _gameSettings = &gameSettings;
    _screenManager = &screenManager;
    _services = {.dialogsManager = &dialogsManager,
                 .unitsRegistry = &unitsRegistry,
                 .audioManager = audioManager,
                 .adService = &adService,
                 .sceneLoader = &sceneLoader,
                 .vibrationController = &vibrationController,
                 .coroutineRunner = coroutineRunner,
                 .releaseHintService = &releaseHintService,
                 .tutorialSave = &tutorialSave};
}

Ref<StatusEffects::PlayerStatusEffectsController> PlayerController::GetStatusEffectsController() const {
    return unitEntity->statusEffectsController.As<StatusEffects::PlayerStatusEffectsController>();
}

// Null also when the built ship's model is of another kind, since the cast then fails.
const PlayerShipModel* PlayerController::GetShipModel() const {
    return dynamic_cast<const PlayerShipModel*>(_shipModel);
}

float PlayerController::MaxWorldRadius() const {
    return LocationServiceExtensions::GetMaxWorldRadius(_locationService);
}

// Looks at the last entry of the owned ships, which need not be the selected ship that BuildShip
// uses. With no owned ship, or an id without a player model, the first available ship answers with
// default save data.
int PlayerController::GetLevel() const {
    const auto& owned = _shipsSave->OwnedShips();
    const Saves::ShipSaveData* const last = owned.empty() ? nullptr : owned.back().get();
    if (last != nullptr) {
        if (const auto* const ship = dynamic_cast<const PlayerShipModel*>(_gameSettings->GetShipByID(last->id))) {
            return ship->GetLevel(*last);
        }
    }
    // The exchange answers the old flag and sets it, so this component logs the problem once
    // however often it is asked. The flag is mutable because the method is const.
    if (!std::exchange(_hasReportedUnknownLevel, true)) { // Every enemy asks as it appears.
        LogUnknownShip(last);
    }
    // Both at(0) and the reference cast throw when they fail, so the settings must list a player
    // ship first.
    return dynamic_cast<const PlayerShipModel&>(*_gameSettings->availableShips.at(0)).GetLevel({});
}

// The jetty reference doubles as the docked flag: a second call while docked changes nothing and
// does not heal again.
Ref<Rigidbody> PlayerController::TryDock(Jetty& jetty) {
    if (_jetty) {
        return nullptr;
    }
    _jetty = jetty;
    HealShipToMaxOnDock();
    // Joystick and helm go off, but the guns keep their state. FinishDocking switches the same two
    // back on.
    _gameScreen->ToggleJoystick(false, false);
    movementComponent->SetEnabled(false);
    return physicsComponent->root;
}

// Does nothing when the ship is not docked, which lets TurnAroundAndPush call it without asking.
void PlayerController::FinishDocking() {
    if (!_jetty) {
        return;
    }
    // The jetty is told while the reference still points to it; clearing comes after.
    _jetty->FinishDocking();
    _jetty = nullptr;
    _gameScreen->ToggleJoystick(true, false);
    movementComponent->SetEnabled(true);
}

// A defeated ship is left as it is, so a heal cannot bring it back. Hull and crew get the same
// duration, and a ship without a crew component heals its hull alone.
void PlayerController::HealShipToMax(float duration) {
    if (IsDefeated()) {
        return;
    }
    unitEntity->healthComponent->HealToMaxOverTime(duration);
    if (unitEntity->crewComponent) {
        unitEntity->crewComponent->HealToMaxOverTime(duration);
    }
}

void PlayerController::SetInputEnabled(bool enabled) {
    // Switching off works for a dead ship too; switching on is dropped whole, joystick included.
    if (!enabled || !unitEntity->IsDead()) {
        _gameScreen->ToggleJoystick(enabled, false);
        EnableHelmAndGuns(enabled);
    }
}

void PlayerController::SetBoardingInputMode(bool enabled) {
    if (!enabled || !unitEntity->IsDead()) {
        // The flag is inverted: disabling helm and guns puts the joystick into boarding mode,
        // enabling them takes it out.
        _gameScreen->SetJoystickBoardingMode(!enabled);
        EnableHelmAndGuns(enabled);
    }
}

void PlayerController::OverrideInput(InputPtr overrideInput) {
    // Keeps the first input through a chain of overrides. If A is replaced by B and then by C, A
    // stays stored and is what comes back. The test must precede SetInput, which replaces the
    // current input.
    if (!_originalInput) {
        _originalInput = _input;
    }
    SetInput(std::move(overrideInput));
}

void PlayerController::RestoreInput() {
    if (_originalInput) {
        // The exchange empties the stored input, so a second restore does nothing and the next
        // override stores afresh.
        SetInput(std::exchange(_originalInput, nullptr));
    }
}

void PlayerController::ToggleCinematicMode(bool enabled) {
    // While this is set, FixedUpdate returns before it touches the forced direction.
    _isCinematicMode = enabled;
    _gameScreen->ToggleJoystick(!enabled, false);
    // Movement goes on in both cases, even if a docking or an input lock had switched it off;
    // joystick and guns follow the mode.
    movementComponent->SetEnabled(true);
    fireComponent->SetEnabled(!enabled);
}

void PlayerController::SetKinematic(bool isKinematic) {
    physicsComponent->SetKinematic(isKinematic);
}

// Transform and physics component are given the same pose, so that the two do not disagree about
// where the ship is.
void PlayerController::Teleport(Vector3 position, Quaternion rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    physicsComponent->Spawn(position, rotation);
}

void PlayerController::TurnAroundAndPush() {
    if (!physicsComponent || !physicsComponent->root) {
        return;
    }
    // Multiplying on the right turns the ship about its own vertical axis: a level ship heading 30
    // degrees ends at 210.
    const Quaternion turned = GetTransform().Rotation() * Quaternion::Euler(0.0f, 180.0f, 0.0f);
    physicsComponent->SuppressInstantMovementArtifacts();
    // Root and body are two rigidbodies. Both get the same rotation here and the same velocity
    // below, or one would drag against the other.
    physicsComponent->root->SetRotation(turned);
    physicsComponent->body->SetRotation(turned);
    FinishDocking();
    // Comes before the velocities, so that they are set on bodies that physics moves again.
    physicsComponent->SetKinematic(false);
    const Vector3 velocity = turned * Vector3::Forward * TurnAroundSpeed;
    physicsComponent->root->SetLinearVelocity(velocity);
    physicsComponent->body->SetLinearVelocity(velocity);
}

// Needs the hull and model from BuildShip and the values from InitStats, so it cannot run before
// them. The crew power already carries the forge bonus.
void PlayerController::InitUnit() {
    unitEntity->InitShip(_shipInstance, statsComponent->GetValue(StatType::Health), _shipModel->hpBarOffset,
                         Factions::Faction::Player, _gameSettings->enableBoarding, CrewPower());
    if (const Ref<Crew::PlayerBoardingCooldown> cooldown = unitEntity->GetComponent<Crew::PlayerBoardingCooldown>()) {
        cooldown->cooldownUIOffset = Vector3::FromXY(_shipModel->boardingRingOffset);
    }
}

// The order of the steps matters. The game screen comes first because the input strategy takes its
// slider, and the hull comes before the stats because InitStats reads the chosen model.
void PlayerController::Init() {
    _gameScreen = _screenManager->GetScreen<UI::Screens::GameScreen>();
    _input = _inputFactory->Create(*model, _gameScreen->speedSlider);
    _deathController->SetGameScreen(_gameScreen);

    BuildShip(_shipsSave->GetSelectedShipData().get());
    statsComponent->InitStats(*_shipModel);
    // The settings' multiplier is left out in the tutorial. Outside it, a Repair value of 2 with a
    // multiplier of 0.5 regenerates 1; a ship without that stat regenerates nothing.
    const float regenMultiplier = Game::SessionContext::IsTutorial() ? 1.0f : _gameSettings->playerHullRegenMultiplier;
    unitEntity->healthComponent->SetRegenValue(statsComponent->TryGetValue(StatType::Repair).value_or(0.0f) *
                                               regenMultiplier);
    InitUnit();
    ApplyForgeArmor();
    // Has to follow InitUnit and the creation of the input: it asks the unit for the ship's length
    // and gives a joystick its starting direction.
    PlaceAtNearestJetty();

    const Ref<Rigidbody> root = physicsComponent->root;
    fireComponent->Init(model, root, *unitEntity, *_shipModel, *_shipInstance);
    GetStatusEffectsController()->RestoreFromSave();
    // The routine waits on its own, so the rest of Init goes on at once.
    StartRoutine(SailAfterFirstInput());
    if (_cameraController) {
        _cameraController->InitPlayerFollow(this, root->GetTransform(), root, *_shipModel);
    }
    shipSensor->Init(*model, *unitEntity, *hold);
    // Fractions of capacity are cut off: 12.9 gives a hold of 12.
    hold->Init(Math::TruncateToInt(statsComponent->GetValue(StatType::Capacity)));
    _shipInstance->ram->Init(unitEntity->healthComponent, _shipInstance->hurtbox, root, *_shipModel,
                             *_services.audioManager, *_gameSettings, 1.0f, RamDamage());
    // Registered after health, armor and position are set, so whoever finds the unit in the
    // registry meets a ship that is in place.
    _services.unitsRegistry->RegisterUnit(*unitEntity);
    ReportGameplayStart();
    _services.audioManager->PlayAmbient();
    if (boardingController) {
        boardingController->Init(unitEntity, _shipInstance->collisionRelay);
    }
}

const ShipModel* PlayerController::GetShipModel(const Saves::ShipSaveData& save) const {
    return _gameSettings->GetShipByID(save.id);
}

void PlayerController::Awake() {
    // Must exist before the subscription below, because Death dereferences it without a test.
    _deathController.emplace(*this, _services);
    unitEntity->OnDeath.Add(this, &PlayerController::Death);
    unitEntity->OnDamage.Add(this,
                             [this] { _services.vibrationController->Vibrate(Platform::HapticPreset::MediumImpact); });
    if (unitEntity->crewComponent) {
        unitEntity->crewComponent->OnCrewDead.Add(this, &PlayerController::HandleCrewDead);
    }
    // Lets a forge upgrade reach the ship while it sails, without rebuilding it.
    _forgeUpgradesSave->OnUpgradeChanged.Add(this, &PlayerController::OnForgeUpgradeChanged);
    Game::SessionContext::SetAudioListenerTransform(GetTransform());
}

void PlayerController::Update() {
    // The ship leaves by being steered, but not before the jetty has finished its own docking
    // sequence. Until then input is ignored here.
    if (_jetty && !_jetty->IsDockingInProgress() && _input->HasInput()) {
        FinishDocking();
    }
    _combatState.Tick();
    SetSpeedForAmbient();
}

void PlayerController::SetSpeedForAmbient() const {
    _services.audioManager->SetShipSpeed(physicsComponent->root->LinearVelocity().Magnitude(),
                                         movementComponent->MaxVelocity() * 0.5f);
}

void PlayerController::OnDestroy() {
    // Stops the tweens tied to this component before the rest is torn down, so that none of them
    // runs on without it.
    Tweens::Kill(this);
    _deathController->Dispose();
    // Counterpart of RestoreFromSave in Init: effects that are still running carry over to the
    // next start.
    if (const auto effects = GetStatusEffectsController()) {
        effects->SaveRemainingTimes();
    }
    _combatState.Dispose();
}

void PlayerController::FixedUpdate() {
    if (_isCinematicMode || !movementComponent) {
        return;
    }
    const Vector3 position = unitEntity->GetTransform().Position();
    // The world is a circle around the origin. Squared lengths are compared, and the edge itself
    // counts as outside: with a radius of 100, position (60, 0, 80) gives 10000 against 10000 and
    // turns the ship back. A dead ship is left to drift.
    const float radius = MaxWorldRadius();
    const bool turnsBack =
        position.SqrMagnitude() >= FloatExtensions::GetSqr(radius) && !unitEntity->healthComponent->IsDead();
    // Points to the origin: from (60, 0, 80) it is (-0.6, 0, -0.8). A stick at (-1, 0, 0) then
    // yields a dot product of 0.6 and keeps the helm, while (1, 0, 0) yields -0.6 and is
    // overruled.
    const Vector3 home = -position.Normalized();
    // Islands straddle the edge: a ship turned straight back may be turned into the land beyond it and held there, so
    // a stick that already points back inside keeps the helm.
    const bool steersInside =
        _input && _input->HasInput() && Vector3::Dot(_input->InputDirection().Horizontal(), home) > 0.0f;
    // Set on every step, with an empty value too, since that is what hands the helm back once the
    // ship is inside.
    movementComponent->SetForcedDirection(turnsBack && !steersInside ? std::optional(home) : std::nullopt);
}

// A missing save and an unknown id end alike, with a log entry and the first available ship, so
// the caller always gets a model. An empty list makes at(0) throw.
const ShipModel& PlayerController::ResolveShipModel(const Saves::ShipSaveData* save) const {
    if (const ShipModel* const saved = save != nullptr ? GetShipModel(*save) : nullptr) {
        return *saved;
    }
    LogUnknownShip(save);
    return *_gameSettings->availableShips.at(0);
}

void PlayerController::BuildShip(const Saves::ShipSaveData* save) {
    _shipModel = &ResolveShipModel(save);
    const auto hull = shipsPool->GetFromPool<Ship::Components::ShipSelector>(_shipModel->GetShipType());
    _shipInstance = hull->GetGameplayVariant();
    // Parent first, pose second: the hull comes from a pool and may still have the pose of its
    // last use.
    hull->GetTransform().SetParent(GetTransform());
    hull->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    physicsComponent->root->mass = _shipModel->mass;
    _shipInstance->Init(physicsComponent->root);

    if (save != nullptr && _shipInstance->upgradesController) {
        OrderedMap<StatType, int> levels;
        for (const auto& stat : save->stats) {
            // If a stat is saved twice, the later entry wins.
            levels[stat->type] = stat->level;
        }
        _shipInstance->upgradesController->Init(levels);
    }
    gridItem->Init(_shipInstance->collider);
    physicsComponent->Init(*_shipInstance);
}

// Starts from the ship's own pose and keeps it when there is no jetty or the jetty has no spawn
// point.
void PlayerController::PlaceAtNearestJetty() {
    Vector3 position = GetTransform().Position();
    Quaternion rotation = GetTransform().Rotation();
    if (const Ref<Jetty> jetty = FindNearestJetty()) {
        if (jetty->spawnPoint) {
            position = jetty->spawnPoint->Position();
            rotation = jetty->spawnPoint->Rotation();
        }
        if (jetty->coastlinePoint) { // A long hull starts further out, so that its stern is afloat.
            const float room = Vector3::Distance(position, jetty->coastlinePoint->Position());
            // A hull 20 long whose spawn point is 4 from the coastline needs 10, so it moves 6
            // forward. With 12 of room the difference is negative and max leaves it in place.
            position += rotation * Vector3::Forward * std::max(unitEntity->GetShipLength() * 0.5f - room, 0.0f);
        }
    }
    // Called even if the pose has not changed, because it also spawns the physics bodies there.
    Teleport(position, rotation);
    if (auto* const joystick = dynamic_cast<Strategies::Input::JoystickInputStrategy*>(_input.get())) {
        joystick->SetInitialForward((rotation * Vector3::Forward).Horizontal().Normalized());
    }
}

// Measures from the ship's transform, so the answer depends on being asked before Teleport moves
// it. A scene without jetties gives an empty reference; of two equally near ones the first found
// is taken.
Ref<Jetty> PlayerController::FindNearestJetty() const {
    const std::vector<Ref<Jetty>> jetties = FindAllInScene<Jetty>();
    const auto nearest = std::ranges::min_element(jetties, {}, [this](const Ref<Jetty>& jetty) {
        return Vector3::Distance(jetty->GetTransform().Position(), GetTransform().Position());
    });
    return nearest != jetties.end() ? *nearest : nullptr;
}

Routine PlayerController::SailAfterFirstInput() {
    // Until this is met the movement component has not been initialised. The stats and the input
    // are read after the wait, so whatever changed meanwhile, such as an overridden input, counts.
    co_await Until([this] { return _input && _input->HasInput(); });
    const Ship::Components::MovementContext context{.speed = statsComponent->GetValue(StatType::Speed),
                                                    .angularSpeed = statsComponent->GetValue(StatType::AngularSpeed),
                                                    .upwindAngle = statsComponent->GetValue(StatType::UpwindAngle),
                                                    .model = _shipModel,
                                                    .sails = _shipInstance->sailsController};
    movementComponent->Init(context, physicsComponent->root, _input);
}

void PlayerController::ReportGameplayStart() const {
    if (_analyticsWrapper == nullptr) {
        return;
    }
    // A failure is logged and swallowed here; passed on, it would cut Init short before the
    // ambient sound and the boarding controller.
    try {
        _analyticsWrapper->GameplayStarted(*_shipModel);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Analytics failed to start: {0}", error.what()));
    }
}

// The upgrade level is read on each call, so asking again after a purchase gives the new value.
float PlayerController::ApplyForgeBonus(float baseValue, ForgeUpgrade upgrade) const {
    return _forgeUpgradesConfig->ApplyUpgrade(upgrade, _forgeUpgradesSave->GetUpgradeLevel(upgrade), baseValue);
}

// A ship without the stat starts from 0. If the result is still 0 or less, ShipUnitEntity drops
// its boarding rules.
float PlayerController::CrewPower() const {
    return ApplyForgeBonus(statsComponent->TryGetValue(StatType::CrewPower).value_or(0.0f), ForgeUpgrade::Sabres);
}

float PlayerController::RamDamage() const {
    return ApplyForgeBonus(statsComponent->TryGetValue(StatType::RamDamage).value_or(0.0f), ForgeUpgrade::Ram);
}

// Armor has no base stat here: the level's own value is set, and having no level sets 0.
void PlayerController::ApplyForgeArmor() {
    const auto level =
        _forgeUpgradesConfig->GetLevel(ForgeUpgrade::Armor, _forgeUpgradesSave->GetUpgradeLevel(ForgeUpgrade::Armor));
    unitEntity->SetAdditionalArmor(level ? level->value : 0.0f);
}

// Awake subscribes before Init builds the hull, so an upgrade may arrive with no ram to change.
// Nothing is lost then, as Init asks for the current ram damage.
void PlayerController::OnForgeUpgradeChanged(ForgeUpgrade type) {
    if (type == ForgeUpgrade::Armor) {
        ApplyForgeArmor();
    } else if (type == ForgeUpgrade::Sabres && unitEntity->crewComponent) {
        unitEntity->crewComponent->SetPower(CrewPower());
    } else if (type == ForgeUpgrade::Ram && _shipInstance) {
        _shipInstance->ram->SetRamDamage(RamDamage());
    }
}

void PlayerController::HandleCrewDead() {
    // Losing the crew is passed on as a defeat unless the settings allow crewless boarding or a
    // boarding is under way.
    if (!_gameSettings->IsCrewlessBoardingEnabled() && !(boardingController && boardingController->IsBoarding())) {
        _deathController->HandleCrewDead();
    }
}

void PlayerController::SetInput(InputPtr input) {
    _input = std::move(input);
    if (movementComponent) {
        // The movement component is handed an input of its own, so replacing the field alone would
        // leave it steering by the old one. The argument has been moved from, hence the field is
        // passed.
        movementComponent->SetInput(_input);
    }
}

void PlayerController::EnableHelmAndGuns(bool enabled) {
    movementComponent->SetEnabled(enabled);
    fireComponent->SetEnabled(enabled);
}

} // namespace Corvane::Units::Player
