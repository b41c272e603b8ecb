/*
 * Declares a dialog whose rows are made at run time from a config and whose sales go through an
 * injected shop. Construct has to come before Awake, which already subscribes to the currency
 * model. The row methods work in a fixed order, clear, spawn and update, and afterwards only the
 * update is repeated.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Shops/Core/IPurchaseService.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Saves {
class ForgeUpgradesSave;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Corvane::UI::Shop::Items {
class ForgeUpgradeItem;
}

namespace Corvane::UI::Dialogs {

/// The forge's shop, whose improvements count for every ship. Gems cannot make up for a shortfall here.
class ForgeUpgradesShopDialog final : public UISystem::Dialogs::FadeDialog {
public:
    using ForgeUpgradesConfig = Structures::Smithing::Data::ForgeUpgradesConfig;
    using UpgradeEntry = ForgeUpgradesConfig::UpgradeEntry;

    /// Raised when it is asked to close, before it starts to hide.
    Engine::Event<> OnClosed;
    // Static, so a listener needs no dialog at hand. It is raised only after a purchase has
    // succeeded.
    static Engine::Event<>& OnUpgradePurchased();

    Engine::Ref<Engine::Button> backButton;
    Engine::Template<Shop::Items::ForgeUpgradeItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> itemsContainer;
    Engine::Ref<Shop::ShopNotification> notification; ///< May be absent.

    // The references are kept as addresses, so what they refer to must outlive the dialog. The
    // audio manager is the one argument that may be null.
    void Construct(Shops::IPurchaseService<UpgradeEntry>& shop, const Saves::ForgeUpgradesSave& forgeUpgradesSave,
                   Sounds::AudioManager* audioManager,
                   const Services::Localization::LocalizationService& localizationService,
                   const Game::VibrationController& vibrationController, Economy::CurrencyModel& currencyModel,
                   const ForgeUpgradesConfig& config);

    // Replaces the rows each time, so a row from an earlier showing must not be held on to.
    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    void HideDialog() override;

private:
    void Awake() override;

    void ClearItems();
    void SpawnItems();
    // Works on the existing rows in place and does nothing when there are none, so the wallet may
    // change before the first showing.
    void UpdateItems();

    void OnItemClicked(const UpgradeEntry& entry);
    void OnPurchaseConfirmed(const UpgradeEntry& entry);

    Shops::IPurchaseService<UpgradeEntry>* _shop = nullptr;
    const Saves::ForgeUpgradesSave* _forgeUpgradesSave = nullptr;
    // Tested before use, unlike the pointers around it; without it a sale goes through without
    // sound.
    Engine::Ref<Sounds::AudioManager> _audioManager;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const Game::VibrationController* _vibrationController = nullptr;
    // Not const because Awake subscribes to its event; the dialog itself never changes the
    // balance.
    Economy::CurrencyModel* _currencyModel = nullptr;
    const ForgeUpgradesConfig* _config = nullptr;
    // In the order of the config's upgrades.
    std::vector<Engine::Ref<Shop::Items::ForgeUpgradeItem>> _items;
};

} // namespace Corvane::UI::Dialogs
