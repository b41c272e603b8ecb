/*
 * Lists the upgrades of the config and sells them after a confirmation. ShowDialog rebuilds the
 * rows, and UpdateItems fills them from the save and the shop. A click on a row arrives through an
 * event that the rows share, passes through the confirmation popup and ends in
 * OnPurchaseConfirmed. Changes of the wallet run UpdateItems too.
 */
#include "Scripts/UI/Dialogs/ForgeUpgradesShopDialog.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Button.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Dialogs/PurchaseConfirmationPopup.h"
#include "Scripts/UI/Shop/Items/ForgeUpgradeItem.h"
#include "Scripts/UI/Shop/ShopNotification.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Shop::Items::ForgeUpgradeItem;
using Shops::PurchaseResult;

Event<>& ForgeUpgradesShopDialog::OnUpgradePurchased() {
    // PerRun is told apart by its type argument alone, so this local type gives the event an
    // identity that a plain Event<> would not have.
    struct Purchased : Event<> {};
    return PerRun<Purchased>();
}

void ForgeUpgradesShopDialog::Construct(Shops::IPurchaseService<UpgradeEntry>& shop,
                                        const Saves::ForgeUpgradesSave& forgeUpgradesSave,
                                        Sounds::AudioManager* audioManager,
                                        const Services::Localization::LocalizationService& localizationService,
                                        const Game::VibrationController& vibrationController,
                                        Economy::CurrencyModel& currencyModel, const ForgeUpgradesConfig& config) {
    _shop = &shop;
    _forgeUpgradesSave = &forgeUpgradesSave;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _currencyModel = &currencyModel;
    _config = &config;
}

void ForgeUpgradesShopDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &ForgeUpgradesShopDialog::HideDialog);
    // The event belongs to the row class and not to a row, so this one subscription also serves
    // the rows spawned later.
    ForgeUpgradeItem::OnClicked().Add(this, &ForgeUpgradesShopDialog::OnItemClicked);
    _currencyModel->OnAdd.Add(this, &ForgeUpgradesShopDialog::UpdateItems);
}

void ForgeUpgradesShopDialog::ShowDialog(const Callback<>& onEnd) {
    // SpawnItems only appends, so without this each showing would add the whole list again. The
    // rows are then filled before the dialog starts to appear.
    ClearItems();
    SpawnItems();
    UpdateItems();
    FadeDialog::ShowDialog(onEnd);
    if (notification) {
        notification->Toggle(false);
    }
}

void ForgeUpgradesShopDialog::HideDialog() {
    OnClosed.Raise();
    FadeDialog::HideDialog();
}

void ForgeUpgradesShopDialog::ClearItems() {
    DestroyRows(_items);
}

void ForgeUpgradesShopDialog::SpawnItems() {
    for (const UpgradeEntry& entry : _config->upgrades) {
        _items.emplace_back(itemTemplate.Instantiate(itemsContainer))->Init(entry, *_localizationService);
    }
}

void ForgeUpgradesShopDialog::UpdateItems() {
    for (const Ref<ForgeUpgradeItem>& item : _items) {
        const UpgradeEntry& entry = item->Entry();
        const int level = _forgeUpgradesSave->GetUpgradeLevel(entry.upgradeType);
        item->SetLevel(level);
        item->SetValue(_config->GetLevel(entry.upgradeType, level));

        // One answer sets both the look of the row and its button, so the two cannot disagree.
        const PurchaseResult result = _shop->CanPurchase(entry);
        item->UpdateItem(result);
        item->SetInteractable(result == PurchaseResult::Success);
    }
}

void ForgeUpgradesShopDialog::OnItemClicked(const UpgradeEntry& entry) {
    if (_shop->CanPurchase(entry) == PurchaseResult::Success) {
        // The entry is captured by reference and used after this method has returned, so it must
        // outlive the popup's answer; a temporary would not do.
        GetDialogsManager().OpenDialog<PurchaseConfirmationPopup>()->ConfigPopup(
            entry, {this, [this, &entry] { OnPurchaseConfirmed(entry); }});
    }
}

void ForgeUpgradesShopDialog::OnPurchaseConfirmed(const UpgradeEntry& entry) {
    // The purchase can still be refused at this point, and then there is no sound, vibration or
    // event.
    if (_shop->Purchase(entry) != PurchaseResult::Success) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
    }
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    OnUpgradePurchased().Raise();
    // Runs once Purchase has returned, so the rows do not depend on whether the wallet's event
    // came before or after the new level was stored.
    UpdateItems();
}

} // namespace Corvane::UI::Dialogs
