#pragma once

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Tutorial/BaseTutorialManager.h"

#include <memory>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::Markers {
class AdditionalMarkerTarget;
}

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::UI::Dialogs {
class BoardingLootDialog;
}

namespace Corvane::Units::Data {
class AIUnitModel;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Corvane::Units::Player::Components {
class PlayerFireComponent;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Engine {
class Container;
class RectTransform;
} // namespace Engine

namespace Questlines::Core {
class IQuestActionHandler;
class QuestContext;
class QuestlineRunner;
class QuestlineSO;
class QuestlinesCoordinator;
class SceneQuestlinesView;
} // namespace Questlines::Core

namespace Questlines::Corvane {
class GameEventsService;
}

namespace Questlines::Corvane::UI {
class QuestlineView;
}

namespace UISystem::Dialogs {
class BaseDialog;
}

namespace Corvane::Tutorial::Boarding {

class BoardingTutorialConfig;
class BoardingTutorialSpawner;

/// The boarding lesson: three open ships to board, a crew to shoot down with grapeshot, and their ship to board. It
/// plays in a sandbox: nothing is saved while it runs, leaving early puts every save back as it was, and only its last
/// button saves what was won. From its waking to its end, its static state tells combat and boarding to go by the
/// lesson's rules.
class BoardingTutorialManager final : public BaseTutorialManager {
public:
    Engine::Ref<BoardingTutorialSpawner> spawner;
    Engine::Ref<Engine::GameObject> jetty; ///< Inactive until the lesson is done.
    const Weapon::Data::CannonModel* grapeshotCannon = nullptr;
    bool skipCageShipStage = false;
    const Questlines::Core::QuestlineSO* tutorialQuestline = nullptr;
    Engine::Template<Questlines::Corvane::UI::QuestlineView> questlineViewTemplate;
    Engine::Ref<Engine::RectTransform> questlinesPanel;
    Engine::Ref<Questlines::Core::SceneQuestlinesView> sceneQuestlinesView;
    Engine::Ref<Units::Player::PlayerController> player;
    Engine::Ref<Units::Player::Components::PlayerFireComponent> fireComp;

    BoardingTutorialManager();
    ~BoardingTutorialManager() override;

    void Construct(Engine::Container& container, Saves::TutorialSave& tutorialSave,
                   Questlines::Corvane::GameEventsService& gameEvents,
                   Questlines::Core::QuestlinesCoordinator* questlinesCoordinator,
                   Questlines::Core::QuestContext& questContext, ::Analytics::AnalyticsWrapper& analyticsWrapper,
                   Questlines::Core::IQuestActionHandler* actionHandler);

    Engine::Ref<BoardingTutorialSpawner> Spawner() const { return spawner; }

    /// While it is, rams do nothing.
    static bool IsTutorialActive() { return Shared().isTutorialActive; }
    static Engine::Ref<BoardingTutorialManager> Instance() { return Shared().instance; }

    /// The ship that cannot be boarded until its crew is dead.
    static Engine::Ref<Units::Enemies::EnemyController> CageEnemyInstance() { return Shared().cageEnemy; }
    static void SetCageEnemyInstance(Engine::Ref<Units::Enemies::EnemyController> enemy) { Shared().cageEnemy = enemy; }

    /// The part that a ship plays in the lesson. Outside the lesson no ship plays one.
    static bool IsCageShip(const Interfaces::IUnit& ship);
    static bool IsOpenShip(const Interfaces::IUnit& ship, int index);

private:
    struct State {
        bool isTutorialActive = false;
        Engine::Ref<BoardingTutorialManager> instance;
        Engine::Ref<Units::Enemies::EnemyController> cageEnemy;
    };

    static State& Shared() { return Engine::PerRun<State>(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnStageBegin(int stageIndex) override;
    void OnTutorialComplete() override;

    const BoardingTutorialConfig& BoardingConfig() const;
    Engine::Routine SetUp();
    void SetUpQuestline();
    void OnTutorialQuestlineCompleted(Questlines::Core::QuestlineRunner& runner);
    void UpdatePanelHeight() const;

    void OnOpenShipBoarded(const Units::Data::AIUnitModel* model);
    void OnCageCrewDead();
    void OnCageShipBoarded(const Units::Data::AIUnitModel* model);
    bool IsCageShipBoarded() const;

    /// The ship that the stage waits for, when it went down without being boarded.
    Engine::Ref<Units::Enemies::EnemyController> LostAwaitedShip() const;
    /// Brings it back a moment later, the cage ship as it was: its crew is dead once the crew stage is past.
    void ReplaceLostShip();

    void ShowPopupAfterLootDialog();
    void OnDialogClosedBeforePopup(UISystem::Dialogs::BaseDialog& dialog);
    void ShowPopupAfter(float seconds);
    Engine::Routine DelayedPopup(float seconds);
    Engine::Routine CompleteDirectly();
    void OnDialogOpened(UISystem::Dialogs::BaseDialog& dialog);
    Engine::Routine HideX2ButtonNextFrame(Engine::Ref<UI::Dialogs::BoardingLootDialog> dialog);
    bool IsLootDialogActive() const;

    Engine::Routine UpdateNearestMarker();
    void MarkNearestEnemy();

    void StopListening();
    void RestoreHoldAmount() const;

    Saves::TutorialSave* _tutorialSave = nullptr;
    Questlines::Corvane::GameEventsService* _gameEvents = nullptr;
    Questlines::Core::QuestlinesCoordinator* _questlinesCoordinator = nullptr;
    Questlines::Core::QuestContext* _questContext = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    Questlines::Core::IQuestActionHandler* _actionHandler = nullptr;

    std::unique_ptr<Questlines::Core::QuestlineSO> _questlineCopy; ///< Without the cage ship's quest.
    std::unique_ptr<Questlines::Core::QuestlineRunner> _tutorialRunner;
    Engine::Ref<Questlines::Corvane::UI::QuestlineView> _tutorialView;
    int _boardedOpenShipsCount = 0;
    int _backupHoldAmount = 0;
    bool _isCompleted = false;
    bool _isCageCrewDead = false;
    Engine::RoutineHandle _markerUpdateRoutine;
    Engine::Ref<Markers::AdditionalMarkerTarget> _currentMarker;
    float _lostFor = 0.0f; ///< Seconds.
};

} // namespace Corvane::Tutorial::Boarding
