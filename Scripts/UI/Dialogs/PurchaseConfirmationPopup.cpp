/*
 * Fills a reusable popup with one shop item's text and runs the caller's callback when the buy
 * button is pressed. ConfigPopup has to come first: until then Confirm finds no item and returns.
 */
#include "Scripts/UI/Dialogs/PurchaseConfirmationPopup.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/StatsSystem/StatCalculator.h"
#include "Scripts/UI/Shop/Items/IShopItemData.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void PurchaseConfirmationPopup::Init() {
    buyButton->OnClick.Add(this, &PurchaseConfirmationPopup::Confirm);
    cancelButton->OnClick.Add(this, &PurchaseConfirmationPopup::HideDialog);
}

void PurchaseConfirmationPopup::ConfigPopup(const IShopItemData& data,
                                            const Callback<const IShopItemData&>& onConfirmed) {
    _itemData = &data;
    _onConfirmed = onConfirmed;
    // Cleared for the new offer; a popup confirmed once would otherwise ignore the next press.
    _isConfirmed = false;

    std::string heading = _localizationService->GetTranslationText(data.Title());
    if (const auto* const effect = data.PrimaryEffect()) {
        heading += fmt::format(" <color=\"green\">{}</color>", StatsSystem::StatCalculator::FormatUpgradeStep(*effect));
    }
    title->SetText(heading);
    description->SetText(_localizationService->GetTranslationText(data.Description()));
}

void PurchaseConfirmationPopup::Confirm() {
    // The flag is set before the callback runs, so a second press, or one raised from inside the
    // callback, stops here.
    if (_itemData == nullptr || std::exchange(_isConfirmed, true)) {
        return;
    }
    _onConfirmed(*_itemData);
    HideDialog();
}

} // namespace Corvane::UI::Dialogs
