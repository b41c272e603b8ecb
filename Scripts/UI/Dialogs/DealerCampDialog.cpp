/*
 * Presents one offer in one of two layouts and passes the answer on. Both ConfigDialog overloads
 * choose the layout, let BeginOffer store the callbacks and open the offer, and take their texts
 * from the config of a status effect. Confirm leaves the outcome to the ad service, while Decline
 * reports at once; whichever comes first blocks the other through _isConfirmed.
 */
#include "Scripts/UI/Dialogs/DealerCampDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

namespace {

// Rounds up, so a begun minute counts as a whole one: 60 s gives 1 and 61 s gives 2.
std::string StartedMinutes(float seconds) {
    return std::to_string(Math::CeilToInt(seconds / 60.0f));
}

} // namespace

void DealerCampDialog::Construct(Corvane::Ads::AdService& adService,
                                 const Services::Localization::LocalizationService& localizationService,
                                 const StatusEffectsConfig& statusEffectsConfig) {
    _adService = &adService;
    _localizationService = &localizationService;
    _statusEffectsConfig = &statusEffectsConfig;
}

void DealerCampDialog::Init() {
    confirmButton->OnClick.Add(this, &DealerCampDialog::Confirm);
    closeButton->OnClick.Add(this, &DealerCampDialog::Decline);
}

void DealerCampDialog::ConfigDialog(ItemPtr currentItem, ItemPtr buffedItem, float lifetime, RewardType rewardType,
                                    const Callback<>& onConfirmed, const Callback<>& onDeclined) {
    weaponContainer->SetActive(true);
    effectContainer->SetActive(false);
    currentWeaponSlot->SetItem(std::move(currentItem));
    previewWeaponSlot->SetItem(std::move(buffedItem));
    BeginOffer(rewardType, onConfirmed, onDeclined);
    // The cannon offer takes its title and description from this effect, with the minutes as the
    // sole argument.
    ConfigTexts(StatusEffectType::TempCannonUpgrade, {StartedMinutes(lifetime)});
}

void DealerCampDialog::ConfigDialog(StatusEffectType type, float lifetime, RewardType rewardType,
                                    const Callback<>& onConfirmed, const Callback<>& onDeclined,
                                    std::vector<std::string> extraArgs) {
    effectContainer->SetActive(true);
    weaponContainer->SetActive(false);
    // A type with no config entry leaves the icon and colour as they were.
    if (const auto* const effect = (*_statusEffectsConfig)[type]) {
        effectIcon->SetSprite(effect->icon);
        effectBackground->SetColor(effect->tintColor);
    }
    BeginOffer(rewardType, onConfirmed, onDeclined);
    // emplace_back returns the string just added, so one call fills the time label and puts the
    // minutes last. With an extra argument of 20 and a lifetime of 90 s, the description receives
    // 20 and 2.
    effectTimeText->SetText(extraArgs.emplace_back(StartedMinutes(lifetime)));
    ConfigTexts(type, extraArgs);
}

void DealerCampDialog::BeginOffer(RewardType rewardType, const Callback<>& onConfirmed, const Callback<>& onDeclined) {
    _rewardType = rewardType;
    _onConfirmed = onConfirmed;
    _onDeclined = onDeclined;
    // Lets a reused dialog be answered again.
    _isConfirmed = false;
}

void DealerCampDialog::ConfigTexts(StatusEffectType type, const std::vector<std::string>& args) const {
    if (const auto* const effect = (*_statusEffectsConfig)[type]) {
        titleText->SetText(_localizationService->GetTranslationText(effect->dialogTitle));
        descriptionText->SetText(_localizationService->GetTranslationTextWith(effect->description, args));
    }
}

void DealerCampDialog::Confirm() {
    // The exchange yields the old value, so only the first tap gets through.
    if (!std::exchange(_isConfirmed, true)) {
        // Both callbacks go to the ad service, and the dialog hides without waiting for the
        // reward.
        _adService->TryShowRV(_rewardType, _onConfirmed, _onDeclined);
        HideDialog();
    }
}

void DealerCampDialog::Decline() {
    // A refusal marks the offer as answered too, so a later Confirm shows no ad.
    if (!std::exchange(_isConfirmed, true)) {
        _onDeclined();
        HideDialog();
    }
}

} // namespace Corvane::UI::Dialogs
