/*
 * Declares a dialog that offers either a weapon upgrade or a status effect in return for a
 * rewarded ad. The two ConfigDialog overloads share the text widgets, the callbacks and the
 * answered flag, so each call replaces the previous offer. Construct has to run first, as both
 * overloads need the effects config and the localization service.
 */
#pragma once

#include "Scripts/Ads/RewardType.h"
#include "Scripts/StatusEffects/Data/StatusEffectsConfig.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Corvane::Ads {
class AdService;
}

namespace Corvane::Inventory {
class InventorySlot;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::Data {
struct ItemData;
}

namespace Corvane::UI::Dialogs {

/// A dealer's offer for an ad: a better cannon, or an effect. Each offer is answered once. A failed ad declines it.
class DealerCampDialog final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    using ItemPtr = std::shared_ptr<Corvane::Data::ItemData>;
    using RewardType = Corvane::Ads::RewardType;
    using StatusEffectType = Corvane::StatusEffects::Data::StatusEffectType;
    using StatusEffectsConfig = Corvane::StatusEffects::Data::StatusEffectsConfig;

    // Each ConfigDialog switches one container on and the other off, so no layout is left over
    // from an earlier offer.
    Engine::Ref<Engine::GameObject> weaponContainer;
    Engine::Ref<Engine::GameObject> effectContainer;
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> closeButton;
    // Title and description serve both layouts.
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Corvane::Inventory::InventorySlot> currentWeaponSlot;
    Engine::Ref<Corvane::Inventory::InventorySlot> previewWeaponSlot;
    Engine::Ref<Engine::Image> effectIcon;
    Engine::Ref<Engine::Image> effectBackground;
    // Minutes, rounded up. Written only for an effect offer.
    Engine::Ref<Engine::Text> effectTimeText;

    void Construct(Corvane::Ads::AdService& adService,
                   const Services::Localization::LocalizationService& localizationService,
                   const StatusEffectsConfig& statusEffectsConfig);

    /// Lifetimes are seconds. The extra arguments come before the minutes in the effect's description.
    void ConfigDialog(ItemPtr currentItem, ItemPtr buffedItem, float lifetime, RewardType rewardType,
                      const Engine::Callback<>& onConfirmed, const Engine::Callback<>& onDeclined);
    // The argument list is taken by value because the minutes are appended to it.
    void ConfigDialog(StatusEffectType type, float lifetime, RewardType rewardType,
                      const Engine::Callback<>& onConfirmed, const Engine::Callback<>& onDeclined,
                      std::vector<std::string> extraArgs);

private:
    void Init() override;
    // A tap on the background counts as a refusal and runs the declined callback, unless the offer
    // has already been answered.
    void HandleBackgroundTapped() override { Decline(); }

    // Has to run for each new offer: it clears the flag that would otherwise block both buttons.
    void BeginOffer(RewardType rewardType, const Engine::Callback<>& onConfirmed, const Engine::Callback<>& onDeclined);
    void ConfigTexts(StatusEffectType type, const std::vector<std::string>& args) const;
    void Confirm();
    void Decline();

    // The services are borrowed: null until Construct, and they must outlive the dialog.
    Corvane::Ads::AdService* _adService = nullptr;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    const StatusEffectsConfig* _statusEffectsConfig = nullptr;
    // Confirm hands both callbacks to the ad service, since an ad may succeed or fail; Decline
    // runs only the second.
    Engine::Callback<> _onConfirmed;
    Engine::Callback<> _onDeclined;
    RewardType _rewardType{};
    // True after either answer, a refusal included.
    bool _isConfirmed = false; ///< Its buttons still take taps while it hides.
};

} // namespace Corvane::UI::Dialogs
