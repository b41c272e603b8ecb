/*
 * Trades blueprints of one tier for another and offers a free gift for watching an ad.
 * ConfigDialog sets the dialog up for a tier; a tap in the row reaches HandleExchange, which
 * withdraws the price at once and starts Transfer to show icons flying in and out. The reward
 * waits in _pendingRewardSource until the first icon of the second flight lands or the dialog is
 * disabled, so closing early does not lose it. The gift runs separately, from the ad through
 * GiveFreeReward. Both use Fly, which finishes when its icons have landed.
 */
#include "Scripts/UI/Dialogs/BlueprintExchangeDialog.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Counters/WeaponBlueprintCounter.h"
#include "Scripts/UI/Dialogs/BlueprintExchangeRow.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

namespace {

constexpr auto GiftAd = Corvane::Ads::RewardType::BlueprintExchangeBonus;
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.12f;

} // namespace

void BlueprintExchangeDialog::Construct(Shops::BlueprintExchangeShop& exchangeShop,
                                        const Economy::WeaponBlueprintsModel& blueprintsModel,
                                        const Economy::FreeTierConfig& freeTierConfig,
                                        Corvane::Ads::AdService& adService, const Game::GameSettings& gameSettings,
                                        const Saves::ShipsSave& shipsSave,
                                        UISystem::Screens::ScreenManager& screenManager) {
    _exchangeShop = &exchangeShop;
    _blueprintsModel = &blueprintsModel;
    _freeTierConfig = &freeTierConfig;
    _adService = &adService;
    _gameSettings = &gameSettings;
    _shipsSave = &shipsSave;
    _screenManager = &screenManager;
}

void BlueprintExchangeDialog::Init() {
    closeButton->OnClick.Add(this, &BlueprintExchangeDialog::HideDialog);
    freeRewardButton->OnClick.Add(this, &BlueprintExchangeDialog::HandleFreeRewardClicked);
}

void BlueprintExchangeDialog::ConfigDialog(WeaponBlueprintType offerType) {
    // A transfer cut short never reaches the line that clears this flag, so each opening clears
    // it.
    _isTransferring = false;
    _freeRewardClaimed = false;
    SuppressHudCounters(true);
    for (const auto& counter : blueprintCounters) {
        if (counter->weaponBlueprintType != WeaponBlueprintType::WBP_4 && counter->canvasGroup) {
            counter->canvasGroup->SetAlpha(1.0f);
        }
    }
    // One row is made and then set up anew for each offer.
    if (!_row) {
        _row = rowTemplate.Instantiate(rowsContainer);
    }
    _row->Init(offerType, *_exchangeShop, *_blueprintsModel, {this, &BlueprintExchangeDialog::HandleExchange});
    RefreshFreeReward();
}

void BlueprintExchangeDialog::OnDisable() {
    // Closing during the animation grants here the reward for what has already been withdrawn.
    FlushPendingReward();
    SuppressHudCounters(false);
}

void BlueprintExchangeDialog::SuppressHudCounters(bool suppressed) const {
    const auto screen = _screenManager->GetScreen<Screens::GameScreen>();
    if (screen && screen->countersHandler) {
        screen->countersHandler->SetBlueprintsSuppressed(suppressed);
    }
}

Ref<RectTransform> BlueprintExchangeDialog::CounterIcon(WeaponBlueprintType type) const {
    for (const auto& counter : blueprintCounters) {
        if (counter->weaponBlueprintType == type) {
            return counter->IconRect();
        }
    }
    // Fly takes an empty icon as a reason to skip the flight.
    return nullptr;
}

void BlueprintExchangeDialog::HandleExchange(BlueprintExchangeRow& row) {
    if (_isTransferring) {
        return;
    }
    const bool isPaid = _exchangeShop->Withdraw({row.FromType()}) == Shops::PurchaseResult::Success;
    row.Refresh();
    if (isPaid) {
        // Set before the routine starts, so the debt is on record as soon as the price is paid.
        _pendingRewardSource = row.FromType();
        StartRoutine(Transfer());
    }
}

Routine BlueprintExchangeDialog::Transfer() {
    _isTransferring = true;
    _row->SetInteractable(false);
    const WeaponBlueprintType from = _row->FromType();
    const WeaponBlueprintType to = _row->ToType();
    co_await Fly(CounterIcon(from), _row->FromIconRect(), _exchangeShop->GetRatio(from), from,
                 PulseOf(_row->FromIconRect()), {});

    const Callback<> pulseTarget = PulseOf(_row->ToIconRect());
    pulseTarget();
    // Flushing is tied to each arrival, but the first one empties the pending reward and the rest
    // do nothing.
    co_await Fly(_row->ToIconRect(), CounterIcon(to), _exchangeShop->GetRewardAmount(from), to,
                 {this, &BlueprintExchangeDialog::FlushPendingReward}, pulseTarget);

    // Needed when the second flight was skipped for want of an icon or amount, as then nothing
    // arrived to grant the reward.
    FlushPendingReward();
    _isTransferring = false;
    _row->Refresh();
    RefreshFreeReward();
}

void BlueprintExchangeDialog::FlushPendingReward() {
    // Emptied before the grant, so a repeated or nested call cannot pay twice.
    if (const auto source = std::exchange(_pendingRewardSource, std::nullopt)) {
        _exchangeShop->GrantReward(*source);
    }
}

// Plays a flight and waits for it. The shared count starts at the amount and falls by the value
// each arrival carries: with 5, arrivals of 2 and 3 take it to 3 and then 0, which ends the wait.
// Without both ends or a positive amount it returns at once and calls neither callback.
Routine BlueprintExchangeDialog::Fly(RectRef from, RectRef to, int amount, WeaponBlueprintType type,
                                     Callback<> onArrived, Callback<> onSent) {
    if (!from || !to || amount <= 0) {
        co_return;
    }
    const auto inFlight = std::make_shared<int>(amount); // The icons may outlast this routine.
    const Callback<int> handleArrival(this, [inFlight, onArrived](int value) {
        *inFlight -= value;
        onArrived();
    });
    // The second callback zeroes the count, ending the wait even if the arrived values do not add
    // up to the amount.
    flyAnimation->PlayUnscaled(
        amount, flyDuration, from->Position(), to->Position(), _blueprintsModel->GetResourceIcon(type), handleArrival,
        {this, [inFlight] { *inFlight = 0; }},
        {.currencyType = Economy::CurrencyType::Gems, .onCoinSpawned = {this, [onSent] { onSent(); }}});
    co_await Until([inFlight] { return *inFlight <= 0; });
}

Callback<> BlueprintExchangeDialog::PulseOf(RectRef target) {
    return {this, [target] {
                // Several icons may land within one pulse; the later ones leave it to finish.
                if (target && !Tweens::IsTweening(target)) {
                    TransformExtensions::Bounce(*target, Vector3::One, Vector3::One * PulseScale, PulseSeconds);
                }
            }};
}

// The gift depends on the class of the last ship in the owned list. No ship, no model, no gift for
// the class or an amount of zero all lead to no offer.
std::optional<Economy::FreeBlueprintReward> BlueprintExchangeDialog::FindFreeReward() const {
    const auto& ships = _shipsSave->OwnedShips();
    const auto* const model = ships.empty() ? nullptr : _gameSettings->GetShipByID(ships.back()->id);
    const auto gift = model != nullptr ? _freeTierConfig->TryGetFreeReward(model->ShipClass()) : std::nullopt;
    return gift && gift->amount > 0 ? gift : std::nullopt;
}

void BlueprintExchangeDialog::RefreshFreeReward() {
    _freeReward = FindFreeReward();
    freeRewardButton->GetGameObject().SetActive(_freeReward.has_value());
    if (_freeReward) {
        freeRewardIcon->SetSprite(_blueprintsModel->GetResourceIcon(_freeReward->blueprint));
        freeRewardAmountText->SetText(std::to_string(_freeReward->amount));
    }
    ApplyClaimState();
}

void BlueprintExchangeDialog::ApplyClaimState() const {
    freeRewardIcon->GetGameObject().SetActive(!_freeRewardClaimed);
    freeRewardAmountText->GetGameObject().SetActive(!_freeRewardClaimed);
    freeRewardButton->SetInteractable(!_freeRewardClaimed && _adService->CanShowRV(GiftAd));
    // A claimed button turns transparent but stays active, so RefreshFreeReward can switch its
    // object on again without showing it.
    freeRewardButtonCanvasGroup->SetAlpha(_freeRewardClaimed ? 0.0f : 1.0f);
}

void BlueprintExchangeDialog::HandleFreeRewardClicked() {
    if (_isTransferring || _freeRewardClaimed || !_freeReward) {
        return;
    }
    // Blocks another request while this one is pending; the failure callback lifts it.
    freeRewardButton->SetInteractable(false);
    _adService->TryShowRV(GiftAd, {this, &BlueprintExchangeDialog::HandleFreeRewardPaid},
                          {this, [this] { freeRewardButton->SetInteractable(true); }});
}

void BlueprintExchangeDialog::HandleFreeRewardPaid() {
    if (GetGameObject().IsActiveInHierarchy() && _freeReward) {
        // The cooldown starts with the paid ad, so a failed one does not set it off here.
        _adService->SetCooldown(GiftAd);
        StartRoutine(GiveFreeReward(*_freeReward));
    }
}

// Takes the gift by value, because RefreshFreeReward may replace _freeReward while this waits.
Routine BlueprintExchangeDialog::GiveFreeReward(Economy::FreeBlueprintReward gift) {
    _freeRewardClaimed = true;
    freeRewardButton->SetInteractable(false);
    // Granted before the flight, so an interrupted animation costs the player nothing.
    _exchangeShop->GrantFree(gift.blueprint, gift.amount);
    const RectRef counter = CounterIcon(gift.blueprint);
    co_await Fly(freeRewardIcon->GetRectTransform(), counter, gift.amount, gift.blueprint, PulseOf(counter), {});
    ApplyClaimState();
    _row->Refresh();
}

} // namespace Corvane::UI::Dialogs
