#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"
#include "Scripts/Saves/TutorialType.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

#include <memory>
#include <vector>

namespace Analytics {
class AnalyticsWrapper;
}

namespace Corvane::Inventory {
class InventoryManager;
class InventorySlot;
} // namespace Corvane::Inventory

namespace Corvane::Port {
class ShipsController;
}

namespace Corvane::Saves {
class ShipsSave;
class TutorialSave;
} // namespace Corvane::Saves

namespace StatsSystem::Data {
class StatUpgradeConfig;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Tutorial::Port {

class PortTutorialDialog;

/// Teaches the port. On the first visit: buy a cannon, mount it, improve it, and put to sea. On the first later visit
/// that can pay for it: enlarge the hold. A lesson that the player cannot pay for waits for another visit.
class PortTutorialManager final : public Engine::Component {
public:
    using StatUpgradeConfig = StatsSystem::Data::StatUpgradeConfig;

    const StatUpgradeConfig* tutorialUpgradeConfig = nullptr;
    Engine::Ref<Hand::TutorialHand> hand;
    Engine::Ref<Engine::Button> armoryButton;
    Engine::Ref<Engine::Button> upgradesButton;
    Engine::Ref<Engine::Button> goButton;
    Engine::Ref<Engine::Button> shopButton;

    void Construct(Saves::TutorialSave& tutorialSave, const Saves::ShipsSave& shipsSave,
                   const Shops::IPurchaseService<StatUpgradeConfig>& upgradesShop,
                   ::Analytics::AnalyticsWrapper& analyticsWrapper, UISystem::Screens::ScreenManager& screenManager,
                   UISystem::Dialogs::DialogsManager& dialogsManager, Corvane::Port::ShipsController& shipsController);

private:
    /// With the test of whether the player has the means for it; a step that costs nothing has none.
    struct Step {
        std::unique_ptr<Steps::PortTutorialStep> lesson;
        std::function<bool()> isAffordable;

        bool IsAffordable() const { return !isAffordable || isAffordable(); }
    };

    void Start() override { StartRoutine(BeginVisit()); }
    void OnDestroy() override;

    Engine::Routine BeginVisit();
    bool IsPortAtRest() const;
    bool IsCompleted(Saves::TutorialType type) const;
    bool CanStartUpgradeTutorial() const;
    void StartEquipmentTutorial(Inventory::InventoryManager& inventoryManager);
    void StartUpgradeTutorial(Inventory::InventoryManager& inventoryManager);
    void StartTutorial(Saves::TutorialType type, size_t firstStep, Inventory::InventoryManager& inventoryManager);
    template <class Lesson, class... Args>
    Step& AddStep(Args&&... args);

    void RunStep();
    Engine::Routine ExecuteAfterDelay();
    void ExecuteStep(Steps::PortTutorialStep& step);
    void OnStepCompleted();
    void LeaveStep();
    void CompleteTutorial();
    /// Gives the port back to the player, for this visit.
    void Withdraw();
    /// By the save, so that the last step of the first visit counts towards the second tutorial.
    Saves::TutorialType GetTutorialType() const;

    Saves::TutorialSave* _tutorialSave = nullptr;
    const Saves::ShipsSave* _shipsSave = nullptr;
    const Shops::IPurchaseService<StatUpgradeConfig>* _upgradesShop = nullptr;
    ::Analytics::AnalyticsWrapper* _analyticsWrapper = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Engine::Ref<Corvane::Port::ShipsController> _shipsController;

    Engine::Ref<PortTutorialDialog> _tutorialDialog;
    std::vector<Step> _steps;
    Steps::PortTutorialStep* _currentStep = nullptr;
    size_t _stepIndex = 0;
    Saves::TutorialType _runningTutorialType = Saves::TutorialType::Equipment;
};

} // namespace Corvane::Tutorial::Port
