/*
 * Declares a dialog with one half for a mine not yet bought and one for an owned mine, its widgets
 * assigned through public fields. Construct must come before Awake, which subscribes to a service
 * it hands over. Results leave through static events, so a listener needs no pointer to the dialog
 * but has to compare the GUID with its own.
 */
#pragma once

#include "Scripts/Data/PriceEntry.h"
#include "Scripts/UISystem/Dialogs/BaseDialog.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Saves {
class MinesSave;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::Shops {
class MinesShop;
}

namespace Corvane::Structures::Smithing::Data {
class MineConfig;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::Structures::Smithing {

/// Sells a mine, and after that its levels. It fades the canvas group on its object.
class MineUpgradePopup final : public UISystem::Dialogs::BaseDialog {
public:
    /// Both give the mine's GUID: after a purchase, and when the popup has hidden.
    static Engine::Event<const std::string&>& OnUpgraded();
    static Engine::Event<const std::string&>& OnClosed();

    // A click on it hides the dialog, just as one on any of closeButtons does.
    Engine::Ref<Engine::Button> backgroundButton;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<Engine::Text> title;

    // Active while the level is below 0; unlockedRoot takes its place from level 0 on.
    Engine::Ref<Engine::GameObject> lockedRoot;
    Engine::Ref<Engine::Text> buyCoinsPriceText; ///< A price text's parent holds its icon too, and hides with it.
    Engine::Ref<Engine::Text> buySteelPriceText;
    Engine::Ref<Engine::Button> buyButton;

    Engine::Ref<Engine::GameObject> unlockedRoot;
    // Active when the config has no further upgrade, which is also when upgradeButton is hidden.
    Engine::Ref<Engine::GameObject> maxLevelRoot;
    Engine::Ref<Engine::Text> levelText;
    // Pulses after an upgrade. Its resting scale must be 1, where the pulse begins and ends.
    Engine::Ref<Engine::Transform> mineLevelContainer;
    Engine::Ref<Engine::Text> amountPerMinuteText;
    Engine::Ref<Engine::Text> capacityText;
    Engine::Ref<Engine::Text> upgradeCoinsPriceText;
    Engine::Ref<Engine::Text> upgradeSteelPriceText;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::GameObject> notEnoughResourcesArrow;
    Engine::Ref<Engine::GameObject> enoughResourcesArrow;

    void Construct(Shops::MinesShop& minesShop, Saves::MinesSave& minesSave, Sounds::AudioManager& audioManager,
                   Services::Localization::LocalizationService& localizationService,
                   const Game::VibrationController& vibrationController, Economy::CurrencyModel& currencyModel);

    // Keeps the config's address, so the config must outlive its use here. The level is read from
    // the save on each call.
    void SetMine(const Data::MineConfig& config, std::string guid);
    void Hide(const Engine::Callback<>& end) override;

private:
    void Awake() override;
    // Left empty, as Awake does the wiring and SetMine fills in the content.
    void Init() override {}

    void Refresh();
    // Needs a level of 0 or more, since it looks that level up in the config.
    void RefreshUnlocked();
    void SetTitle();
    /// Answers whether the wallet covers it.
    bool ShowPrice(const Corvane::Data::Price& price, Engine::Text& coinsText, Engine::Text& steelText) const;
    bool ShowAmount(Engine::Text& text, Economy::CurrencyType currency, int amount) const;
    // Serves both the first purchase and the upgrades; the level passed to the shop tells them
    // apart.
    bool TryPurchase();
    void HandleUpgradeClicked();

    // The plain pointers here are borrowed: the popup never frees them.
    Shops::MinesShop* _minesShop = nullptr;
    Saves::MinesSave* _minesSave = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Services::Localization::LocalizationService* _localizationService = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;

    // Null until SetMine, so nothing may draw or buy before that.
    const Data::MineConfig* _config = nullptr;
    std::string _guid;
    int _level = -1;
};

} // namespace Corvane::Structures::Smithing
