#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/Ship/Data/ShipType.h"
#include "Scripts/Utils/Timer.h"

#include <optional>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
class TutorialSave;
} // namespace Corvane::Saves

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::UI::Ads {

/// Pops up in port now and then with free gems for an ad: the grander the player's ship, the more.
class AdGemsButton final : public Engine::Widget {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> visual; ///< A child, authored inactive.
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> progressImage;

    void Construct(Corvane::Ads::AdService& adService, Economy::CurrencyModel& currencyModel,
                   Game::GameSettings& gameSettings, Saves::ShipsSave& shipsSave, Saves::TutorialSave& tutorialSave,
                   Services::Localization::LocalizationService& localizationService,
                   UISystem::Screens::ScreenManager& screenManager);

    void Show(int amount);
    /// Starts the cooldown, whether or not the offer was taken.
    void Hide();
    void HandleClick();
    std::optional<int> TryGetRewardAmount() const;
    Ship::Data::ShipType ResolveOwnedShipClass() const;

private:
    void Awake() override;
    void Update() override;

    bool IsOfferAllowed() const;
    void OnRewardGranted();
    void RefreshText(int amount) const;
    void RefreshText() const;

    Corvane::Ads::AdService* _adService = nullptr;
    Economy::CurrencyModel* _currencyModel = nullptr;
    const Game::GameSettings* _gameSettings = nullptr;
    Saves::ShipsSave* _shipsSave = nullptr;
    Saves::TutorialSave* _tutorialSave = nullptr;
    Services::Localization::LocalizationService* _localizationService = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    bool _isShown = false;
    Utils::Timer _timer;
};

} // namespace Corvane::UI::Ads
