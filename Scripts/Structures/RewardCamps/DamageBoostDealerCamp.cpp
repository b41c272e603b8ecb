/*
 * Offers a timed damage boost for a rewarded ad. The base camp calls OpenOffer for a visiting
 * ship; the dialog then leads either to Boost, which applies the effect and leaves, or straight to
 * Leave. Nothing is prepared in Init, so the strength and duration are read when they are needed.
 */
#include "Scripts/Structures/RewardCamps/DamageBoostDealerCamp.h"

#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/UI/Dialogs/DealerCampDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Structures::RewardCamps {

using namespace Engine;
using Ads::RewardType;

void DamageBoostDealerCamp::Construct(Ads::AdService& adService, Units::Player::PlayerController& playerController,
                                      CustomJoystick& joystick, VFX::ReleaseHintService& releaseHintService,
                                      const Game::GameSettings& gameSettings,
                                      UISystem::Dialogs::DialogsManager& dialogsManager) {
    _adService = &adService;
    _player = playerController;
    _offer.Construct(joystick, releaseHintService, gameSettings);
    _dialogsManager = &dialogsManager;
}

bool DamageBoostDealerCamp::CanOffer() const {
    return _adService->CanShowRV(RewardType::TempDamageBoost);
}

float DamageBoostDealerCamp::BoostSeconds() const {
    return _adService->Config().lifetimes.At(RewardType::TempDamageBoost);
}

void DamageBoostDealerCamp::OpenOffer() {
    // The dialog shows the gain, not the factor: 1.5 gives 50. Rounding matters because 1.15f
    // comes out just under 15 and would be cut to 14.
    const int percent = Math::RoundToInt((damageMultiplier - 1.0f) * 100.0f);
    const auto dialog = _dialogsManager->GetDialog<UI::Dialogs::DealerCampDialog>();
    // Leave is inherited unchanged, so its member pointer would belong to RewardCamp; the lambda
    // binds it to this class instead.
    dialog->ConfigDialog(StatusEffects::Data::StatusEffectType::DamageBoost, BoostSeconds(),
                         RewardType::TempDamageBoost, {this, &DamageBoostDealerCamp::Boost},
                         {this, [this] { Leave(); }}, {std::to_string(percent)});
    dialog->ShowDialog();
}

// The effect is handed over before the camp is sent away.
void DamageBoostDealerCamp::Boost() {
    _player->GetStatusEffectsController()->ApplyAndSave(
        std::make_shared<StatusEffects::DamageBoostEffect>(BoostSeconds(), damageMultiplier),
        RewardCampType::DamageBoost);
    Leave();
}

} // namespace Corvane::Structures::RewardCamps
