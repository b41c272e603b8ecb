#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Structures/Smithing/ForgeUpgrade.h"
#include "Scripts/Units/Player/Components/PlayerCombatState.h"
#include "Scripts/Units/Player/Components/PlayerDeathController.h"
#include "Scripts/Units/ShipUnitEntity.h"

#include <memory>
#include <optional>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Engine {
class ParticleSystem;
}

namespace Corvane::CameraSystem {
class CameraController;
}

namespace Corvane::Crew {
class BoardingController;
}

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Navigation::Items {
class DynamicGridItem;
}

namespace Corvane::Saves {
class ForgeUpgradesSave;
class ShipsSave;
class TutorialSave;
struct ShipSaveData;
} // namespace Corvane::Saves

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Ship::Components {
class ShipMovementComponent;
class ShipPhysicsComponent;
} // namespace Corvane::Ship::Components

namespace Corvane::Ship::Data {
class PlayerShipModel;
class ShipModel;
} // namespace Corvane::Ship::Data

namespace Corvane::StatusEffects {
class PlayerStatusEffectsController;
}

namespace Corvane::Strategies::Input {
class IInputStrategy;
class IInputStrategyFactory;
} // namespace Corvane::Strategies::Input

namespace Corvane::Structures {
class Jetty;
}

namespace Corvane::Structures::Smithing::Data {
class ForgeUpgradesConfig;
}

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
class PlayerShipSensor;
class PlayerStatsComponent;
} // namespace Corvane::Units::Player::Components

namespace PoolingSystem {
class PoolController;
class ShipsPool;
} // namespace PoolingSystem

namespace Corvane::Units::Player {

/// The player's ship at sea. It builds the selected ship from the saves when the scene starts, lies still until it is
/// first steered, keeps within the map, docks, and lends its helm to cinematics, boardings and whirlpools.
///
/// A derived class with its own Construct takes the container and calls `container.Inject<PlayerController>(*this)`.
class PlayerController : public Engine::Component {
public:
    using InputPtr = std::shared_ptr<Strategies::Input::IInputStrategy>;

    const Data::UnitModel* model = nullptr;
    PoolingSystem::ShipsPool* shipsPool = nullptr;
    PoolingSystem::PoolController* uiPool = nullptr; ///< Of the "no crew" icon.
    Engine::Ref<ShipUnitEntity> unitEntity;
    Engine::Ref<Ship::Components::ShipMovementComponent> movementComponent;
    Engine::Ref<Components::PlayerFireComponent> fireComponent;
    Engine::Ref<Ship::Components::ShipPhysicsComponent> physicsComponent;
    Engine::Ref<Components::PlayerShipSensor> shipSensor;
    Engine::Ref<Components::PlayerStatsComponent> statsComponent;
    Engine::Ref<Navigation::Items::DynamicGridItem> gridItem;
    Engine::Ref<Holding::Hold> hold;
    Engine::Ref<Crew::BoardingController> boardingController; ///< May be empty.
    Engine::Ref<Engine::ParticleSystem> reviveFX;
    float dockHealDuration = 3.0f; ///< Seconds.

    void Construct(Strategies::Input::IInputStrategyFactory& factory, Saves::ShipsSave& shipsSave,
                   Sounds::AudioManager& audioManager, Ads::AdService& adService,
                   CameraSystem::CameraController* cameraController, Services::Scene::ISceneLoader& sceneLoader,
                   Services::Location::ILocationService& locationService, Game::CoroutineRunner& coroutineRunner,
                   const Structures::Smithing::Data::ForgeUpgradesConfig& forgeUpgradesConfig,
                   Saves::ForgeUpgradesSave& forgeUpgradesSave, VFX::ReleaseHintService& releaseHintService,
                   const Game::VibrationController& vibrationController, Analytics::AnalyticsWrapper* analyticsWrapper,
                   const Game::GameSettings& gameSettings, UISystem::Screens::ScreenManager& screenManager,
                   UISystem::Dialogs::DialogsManager& dialogsManager, Data::UnitsRegistry& unitsRegistry,
                   const Saves::TutorialSave& tutorialSave);

    Engine::Ref<ShipUnitEntity> GetUnitEntity() const { return unitEntity; }
    Engine::Ref<Components::PlayerFireComponent> FireComponent() const { return fireComponent; }
    Engine::Ref<Holding::Hold> GetHold() const { return hold; }
    Engine::Ref<StatusEffects::PlayerStatusEffectsController> GetStatusEffectsController() const;
    /// Null before the ship is built.
    const Ship::Data::PlayerShipModel* GetShipModel() const;
    const InputPtr& InputStrategy() const { return _input; }
    float MaxWorldRadius() const;
    /// That of the ship that was bought last.
    int GetLevel() const;

    /// Heals the ship, takes the helm from the player and answers the root body; empty when it is docked already.
    Engine::Ref<Engine::Rigidbody> TryDock(Structures::Jetty& jetty);
    void FinishDocking();
    bool IsDocked() const { return static_cast<bool>(_jetty); }
    /// Hull and crew.
    void HealShipToMax(float duration);
    void HealShipToMaxOnDock() { HealShipToMax(dockHealDuration); }

    /// These two switch helm and guns; a dead ship's stay off. The first hides the joystick, the second marks it.
    void SetInputEnabled(bool enabled);
    void SetBoardingInputMode(bool enabled);
    /// Overrides do not nest: one restore undoes them all.
    void OverrideInput(InputPtr overrideInput);
    void RestoreInput();
    /// No joystick, no guns, and no edge to the world.
    void ToggleCinematicMode(bool enabled);
    void SetKinematic(bool isKinematic);
    void Teleport(Engine::Vector3 position, Engine::Quaternion rotation);
    /// Sends the ship back the way it came.
    void TurnAroundAndPush();

    void SetCombat() { _combatState.SetCombat(); }
    bool IsInCombat() const { return _combatState.IsInCombat(); }
    /// The sea's sound follows the ship's speed, against half its top speed.
    void SetSpeedForAmbient() const;

    /// Whole and manned, as at the start and after a revive.
    void InitUnit();
    bool IsDefeated() const { return _deathController && _deathController->IsDefeated(); }
    void Death() { _deathController->Death(); }
    void OnBoardingDefeated() { _deathController->OnBoardingDefeated(); }
    void ShowBoardingReviveDialog(Engine::Callback<> onReviveSuccess, Engine::Callback<> onReviveFail) {
        _deathController->ShowBoardingReviveDialog(onReviveSuccess, onReviveFail);
    }
    void TriggerDefeatTransitionToPort() { _deathController->TriggerDefeatTransitionToPort(); }

protected:
    /// Builds the ship, when the component starts.
    virtual void Init();
    /// Null for an unknown ship.
    virtual const Ship::Data::ShipModel* GetShipModel(const Saves::ShipSaveData& save) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetInput(InputPtr input);

    InputPtr _input;
    Engine::Ref<UI::Screens::GameScreen> _gameScreen;
    const Game::GameSettings* _gameSettings = nullptr;

private:
    using ForgeUpgrade = Structures::Smithing::ForgeUpgrade;

    static constexpr float CombatSeconds = 5.0f;

    void Start() override { Init(); }
    void FixedUpdate() override;

    const Ship::Data::ShipModel& ResolveShipModel(const Saves::ShipSaveData* save) const;
    void BuildShip(const Saves::ShipSaveData* save);
    void PlaceAtNearestJetty();
    Engine::Ref<Structures::Jetty> FindNearestJetty() const;
    Engine::Routine SailAfterFirstInput();
    void ReportGameplayStart() const;

    float ApplyForgeBonus(float baseValue, ForgeUpgrade upgrade) const;
    float CrewPower() const;
    float RamDamage() const;
    void ApplyForgeArmor();
    void OnForgeUpgradeChanged(ForgeUpgrade type);

    void HandleCrewDead();
    void EnableHelmAndGuns(bool enabled);

    Strategies::Input::IInputStrategyFactory* _inputFactory = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    Engine::Ref<CameraSystem::CameraController> _cameraController;
    Services::Location::ILocationService* _locationService = nullptr;
    const Structures::Smithing::Data::ForgeUpgradesConfig* _forgeUpgradesConfig = nullptr;
    Saves::ForgeUpgradesSave* _forgeUpgradesSave = nullptr;
    Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Components::PlayerDeathController::Dependencies _services; ///< Those it shares with the death controller.

    Engine::Ref<Structures::Jetty> _jetty; ///< Where it is docked.
    const Ship::Data::ShipModel* _shipModel = nullptr;
    Engine::Ref<Ship::ShipController> _shipInstance;
    InputPtr _originalInput;
    bool _isCinematicMode = false;
    mutable bool _hasReportedUnknownLevel = false;
    std::optional<Components::PlayerDeathController> _deathController;
    Components::PlayerCombatState _combatState{CombatSeconds};
};

} // namespace Corvane::Units::Player
