#pragma once

#include "Scripts/UI/Screens/CounterScreen.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Services::Scene {
class ISceneLoader;
}

namespace Corvane::Services::Location {
class ILocationService;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI {
class BuyShipButton;
}

namespace Corvane::Inventory {
class InventoryManager;
}

namespace Corvane::Port {
class ShipsCarousel;
}

namespace Corvane::UI::Screens {

/// The port's screen: the ways into its shops, the name of the ship on show, and the button that puts to sea.
class PortScreen final : public CounterScreen {
public:
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> armoryButton;
    Engine::Ref<Engine::Button> goButton;
    Engine::Ref<Engine::Text> goButtonText; ///< Written by this screen. May be absent.
    Engine::Ref<Engine::Button> counterPlusButton;
    Engine::Ref<Engine::GameObject> noCannonsText; ///< On the go button, in place of goText.
    Engine::Ref<Engine::GameObject> goText;
    Engine::Ref<Engine::CanvasGroup> buttonsPanelCanvasGroup; ///< Of the shop, upgrade and armory buttons.
    Engine::Ref<Engine::CanvasGroup> buyPrevCanvasGroup;
    Engine::Ref<Engine::RectTransform> buyPrevText;
    Engine::Ref<Engine::Text> shipNameText;
    Engine::Ref<Inventory::InventoryManager> inventoryManager;
    Engine::Ref<Engine::RectTransform> linesContainer; ///< Where the inventory draws its connector lines.
    Engine::Ref<BuyShipButton> buyShipButton;
    Engine::Ref<Port::ShipsCarousel> carousel;

    void Construct(Services::Scene::ISceneLoader& sceneLoader, Services::Location::ILocationService& locationService,
                   Services::Localization::LocalizationService& localizationService,
                   Economy::CurrencyModel& currencyModel, UISystem::Dialogs::DialogsManager& dialogsManager,
                   Game::VibrationController& vibrationController);

    /// The shop, upgrade and armory buttons.
    void ToggleButtons(bool active);
    /// The hint that the ship before this one has to be bought first.
    void ToggleBuyPrev(bool active);
    void SetCantGoPanel(bool cantGo);
    void SetBoardingTutorialGoButton();
    void ResetGoButtonAction();
    /// The name is a text key.
    void ShowShipName(std::string_view name);

private:
    void Awake() override;
    void Start() override { ToggleButtons(true); }
    bool FliesInUnscaledTime() const override { return true; }

    template <class Dialog>
    void OpenOnClick(Engine::Button& button);
    void SetGoAction(std::string_view textKey, std::string sceneName);
    void RefreshGoButtonText();
    void ButtonClickHandler(const Engine::Callback<>& onClick);

    Services::Scene::ISceneLoader* _sceneLoader = nullptr;
    Services::Location::ILocationService* _locationService = nullptr;
    Services::Localization::LocalizationService* _localizationService = nullptr;
    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Game::VibrationController* _vibrationController = nullptr;
    std::string _lastSceneName = "Map_1";
    std::string_view _goButtonTextKey;
};

} // namespace Corvane::UI::Screens
