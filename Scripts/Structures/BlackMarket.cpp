/*
 * Sells a ship's cargo in timed steps. OnTriggerEnter may open a doubling offer and starts
 * UnloadRoutine, which takes pieces out of the hold; each jumps ashore, and HandleLanded pays for
 * it or puts its price into _held. Money owed therefore sits in _jumping and then perhaps in
 * _held, and leaves one place as it enters the next, which lets FlushPendingLoot pay the rest at
 * once on a pause or on destruction. Markets share one reward button, so the handlers of its
 * events act only while _isRewardButtonActive marks the offer as this market's own.
 */
#include "Scripts/Structures/BlackMarket.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Holding/HoldCurrencyMapping.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Buttons/X2RewardButton.h"
#include "Scripts/UI/ProgressDrainController.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

#include <utility>

namespace Corvane::Structures {

using namespace Engine;
using namespace Holding;
using Economy::CurrencyType;
using Pickups::PickupObject;

namespace {

constexpr int MinAmountToDouble = 1000;
constexpr float MinFillToDouble = 0.5f;
constexpr float FewestCoins = 3.0f;
constexpr float MostCoins = 50.0f;

// A capacity of zero counts as one, which keeps the division defined.
float FillOf(const Hold& hold, int amount) {
    return static_cast<float>(amount) / static_cast<float>(std::max(hold.Capacity(), 1));
}

/// Deals the flying coins of a sale out to its pieces, by their value. The fuller the hold, the more there are.
class CoinDealer {
public:
    CoinDealer(const Hold& hold, int saleAmount)
        : _saleAmount(static_cast<float>(saleAmount)),
          _totalCoins(Math::Round(Math::Lerp(FewestCoins, MostCoins, FillOf(hold, saleAmount)))) {}

    // Rounds the running total and not each piece, so rounding errors do not add up. Three equal
    // pieces worth 50 coins together earn 16.7, 33.3 and 50, and are dealt 17, 16 and 17.
    int Deal(int amount) {
        // A sale of nothing has no value to divide by, and deals no coins.
        if (_saleAmount > 0.0f) {
            _earned += static_cast<float>(amount) / _saleAmount * _totalCoins;
        }
        const int dealtBefore = std::exchange(_dealt, Math::RoundToInt(_earned));
        return _dealt - dealtBefore;
    }

private:
    float _saleAmount;
    float _totalCoins;
    float _earned = 0.0f;
    int _dealt = 0;
};

} // namespace

void BlackMarket::Construct(Pickups::PickupSpawner& pickupSpawner, Saves::TutorialSave& tutorialSave,
                            Sounds::AudioManager& audioManager, UI::ProgressDrainController& progressDrainController,
                            Ads::AdService& adService, ::Questlines::Corvane::GameEventsService& gameEvents,
                            Analytics::AnalyticsWrapper& analytics, UISystem::Screens::ScreenManager& screenManager,
                            Economy::CurrencyModel& currencyModel) {
    _pickupSpawner = &pickupSpawner;
    _tutorialSave = &tutorialSave;
    _audioManager = audioManager;
    _progressDrainController = progressDrainController;
    _adService = &adService;
    _gameEvents = &gameEvents;
    _analytics = &analytics;
    _screenManager = &screenManager;
    _currencyModel = &currencyModel;
}

void BlackMarket::Awake() {
    if (!isJetty && !_tutorialSave->IsTutorialCompleted(Saves::TutorialType::Upgrade)) {
        GetGameObject().SetActive(false);
    }
}

// Until this has run, _rewardButton is empty and CanOfferDouble refuses.
Routine BlackMarket::ConnectToScreen() {
    co_await NextFrame();
    const auto screen = _screenManager->GetScreen<UI::Screens::GameScreen>();
    if (!isJetty) {
        screen->markersController->AddMarker(*this);
    }
    _rewardButton = screen->x2RewardButton;
    _rewardButton->OnAdStarted.Add(this, &BlackMarket::HandleAdStarted);
    _rewardButton->OnAdFailed.Add(this, &BlackMarket::HandleOfferLost);
    _rewardButton->OnTimeout.Add(this, &BlackMarket::HandleOfferLost);
}

void BlackMarket::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        FlushPendingLoot(); // The game may never be resumed.
    }
}

Markers::WorldMarkerRule BlackMarket::GetWorldMarkerRule() const {
    return {.visibilityRadius = markerVisibilityRadius,
            .isEmphasizedByOre = isForgeMarket,
            .minEmphasizedScale = markerMinEmphasizedScale,
            .maxEmphasizedScale = markerMaxEmphasizedScale};
}

int BlackMarket::GetAcceptedAmount(const Hold& hold) const {
    int amount = 0;
    for (const HoldResourceType type : acceptedResources) {
        amount += hold.GetAmount(type);
    }
    return amount;
}

// Searches from the front each time, so a type that is loaded again during the sale goes before
// the later ones.
std::optional<HoldResourceType> BlackMarket::GetNextAcceptedType(const Hold& hold) const {
    for (const HoldResourceType type : acceptedResources) {
        if (hold.GetAmount(type) > 0) {
            return type;
        }
    }
    return std::nullopt;
}

void BlackMarket::OnTriggerEnter(Collider& other) {
    const Ref<Hold> hold = other.GetComponentInParent<Hold>();
    // Colliders without a hold are turned away before they reach _visit, here and in OnTriggerExit
    // alike.
    if (!hold || !_visit.Enter(other)) {
        return;
    }
    _hold = hold;
    // The offer is worked out from the hold, so it has to come before the first piece is unloaded.
    if (CanOfferDouble(*hold)) {
        OfferDouble(*hold);
    } else if (GetAcceptedAmount(*hold) > 0 && ShowsInterstitials()) {
        _adService->TryShowFS();
    }
    // A ship that returns during a sale ends the old routine. Pieces already in the air still
    // land, since their tweens do not depend on it.
    StopUnload();
    _unloadRoutine = StartRoutine(UnloadRoutine(hold));
}

void BlackMarket::OnTriggerExit(Collider& other) {
    if (other.GetComponentInParent<Hold>() && _visit.Exit(other)) {
        // The routine keeps its own reference to the hold, so cargo still aboard goes on being
        // sold after the ship has left. Only the wait for more cargo ends here.
        _hold = nullptr;
    }
}

Routine BlackMarket::UnloadRoutine(Ref<Hold> hold) {
    _isUnloaded = false;
    // The number of coins is fixed by the cargo at the start, before any piece has left the hold.
    CoinDealer coins(*hold, GetAcceptedAmount(*hold));
    bool hasStarted = false;
    while (hold) {
        if (const std::optional<HoldResourceType> type = GetNextAcceptedType(*hold)) {
            if (!std::exchange(hasStarted, true)) {
                OnUnloadStarted.Raise();
            }
            PickupObject& pickup = UnloadPiece(*hold, *type);
            JumpAshore(pickup, HoldCurrencyMapping::ToConvertedCurrency(*type), coins.Deal(pickup.Amount()));
            co_await Seconds(spawnInterval);
        } else if (_hold && ShowsInterstitials()) {
            hasStarted = false; // More may come aboard while the ship lies here.
            co_await NextFrame();
        } else {
            break;
        }
    }
    co_await Until([this] { return _pickupsInFlight == 0; });
    // With ads disabled, HandleLanded holds back each share, and this call pays them all together
    // once the last piece is down.
    if (disableAds) {
        ResolveRewardButton({});
    }
    // An open offer keeps the sale unfinished, as does a price still on its way. Jetty waits for
    // this through IsUnloaded before it ends the docking.
    co_await Until(
        [this] { return !_progressDrainController->IsDraining() && !_isRewardButtonActive && _held.IsEmpty(); });
    // The handle is emptied first, because StopUnload would otherwise stop the routine that is
    // calling it.
    _unloadRoutine = {};
    StopUnload();
}

PickupObject& BlackMarket::UnloadPiece(Hold& hold, HoldResourceType type) {
    const Vector3 position = hold.GetTransform().Position();
    PickupObject& pickup =
        _pickupSpawner->GetPickup(HoldCurrencyMapping::ToRawCurrency(type), hold.GetAmount(type), position,
                                  /*withOffset=*/false, /*destructable=*/false, /*canConsume=*/false);
    _audioManager->PlayFxSound(Sounds::SoundFxType::Pickup, position);
    // The hold loses what the pickup carries, which is also the amount that is paid later.
    hold.Unload(type, pickup.Amount());
    _hasSoldAnything = true;
    if (type == HoldResourceType::Ore) {
        _gameEvents->RaiseOreSmelted(pickup.Amount());
    }
    return pickup;
}

void BlackMarket::JumpAshore(PickupObject& pickup, CurrencyType currency, int visualCoins) {
    ++_pickupsInFlight;
    // Entered before the jump begins, so a pause in mid-flight finds the amount and can pay it.
    _jumping[currency] += pickup.Amount();
    Tweens::Jump(pickup.GetTransform(), lootTargetPos->Position(), jumpPower, jumpTime)
        .OnComplete({this, [this, piece = Ref(pickup), currency, visualCoins] {
                         HandleLanded(*piece, currency, visualCoins);
                     }});
}

void BlackMarket::HandleLanded(PickupObject& pickup, CurrencyType currency, int visualCoins) {
    // The limit keeps the total right even if pieces overlap. Say a pause has paid for a piece of
    // 40, and another of 30 then jumps: the first to land is paid 30, the second 0, and 30 was all
    // that was still owed.
    const int owed = std::min(pickup.Amount(), _jumping[currency]); // A pause may have paid for it already.
    _jumping[currency] -= owed;
    --_pickupsInFlight;
    pickup.ReturnToPool();
    // Shares wait while an offer is open, until ResolveRewardButton lets them go.
    if (_isRewardButtonActive || disableAds) {
        Share& held = _held[currency];
        held.amount += owed;
        held.visualCoins += visualCoins;
    } else {
        Pay(currency, {owed, visualCoins}, /*reverseArc=*/false);
    }
}

void BlackMarket::Pay(CurrencyType currency, Share share, bool reverseArc) const {
    _progressDrainController->BeginDrain(currency, *lootTargetPos, share.amount, jumpTime, {}, reverseArc,
                                         share.visualCoins);
}

void BlackMarket::StopUnload() {
    _isUnloaded = true;
    _unloadRoutine.Stop();
    // The flag is cleared as it is read, so a sale is reported once, however often this is called.
    if (std::exchange(_hasSoldAnything, false)) {
        _analytics->BlackMarketLootSold();
    }
}

// Both maps are emptied as they are taken, so a second call finds nothing to pay. _pickupsInFlight
// stays as it is, because the pieces still have to land and count themselves down.
void BlackMarket::FlushPendingLoot() {
    Amounts owed = std::exchange(_jumping, {});
    for (const auto& [currency, share] : std::exchange(_held, {})) {
        owed[currency] += share.amount;
    }
    for (const auto& [currency, amount] : owed) {
        if (amount > 0) {
            _currencyModel->Add(currency, amount);
        }
    }
}

// Both the amount and the fill must be large enough. With a capacity of 3000, a cargo of 1200
// passes the first test but fills only 0.4 of the hold and is refused, while 1500 is accepted.
bool BlackMarket::CanOfferDouble(const Hold& hold) const {
    // Taking the button from another market would leave that one waiting for an answer for good.
    const bool isButtonFree = _rewardButton && (_isRewardButtonActive || !_rewardButton->IsActive());
    const int accepted = GetAcceptedAmount(hold);
    return isButtonFree && !disableAds && _adService->CanShowRV(Ads::RewardType::X2BlackMarket) &&
           accepted >= MinAmountToDouble && FillOf(hold, accepted) >= MinFillToDouble;
}

void BlackMarket::OfferDouble(const Hold& hold) {
    _isRewardButtonActive = true;
    _offered.Clear();
    for (const HoldResourceType type : acceptedResources) {
        // Adds instead of assigning, so that resources converted to the same currency share one
        // entry.
        _offered[HoldCurrencyMapping::ToConvertedCurrency(type)] += hold.GetAmount(type);
    }
    _rewardButton->Activate(GetAcceptedAmount(hold), {this, &BlackMarket::SpawnX2Reward});
}

// The drain is paused only for this market's own offer, and _isAdPlaying records that it has to be
// resumed.
void BlackMarket::HandleAdStarted() {
    if (_isRewardButtonActive) {
        _isAdPlaying = true;
        _progressDrainController->Pause();
    }
}

// Runs as the button's own callback for this offer, and so needs no check of whose offer it is.
// Taking _offered out leaves nothing to be granted twice.
void BlackMarket::SpawnX2Reward() {
    ResumeAfterAd();
    ResolveRewardButton(std::exchange(_offered, {}));
}

void BlackMarket::HandleOfferLost() {
    if (_isRewardButtonActive) {
        ResumeAfterAd();
        ResolveRewardButton({});
        StartRoutine(ShowInterstitialWhenPaid());
    }
}

// An offer can run out without an ad having started; the drain was then never paused from here,
// and is left alone.
void BlackMarket::ResumeAfterAd() {
    if (std::exchange(_isAdPlaying, false)) {
        _progressDrainController->Resume();
    }
}

// The flag falls first, so pieces that land later are paid directly. With 600 held as 15 flying
// coins and 1000 extra, 600 flies with 15 coins, and then 1000 with another 15 on the reverse arc.
// An empty extra pays only what was held.
void BlackMarket::ResolveRewardButton(const Amounts& extra) {
    _isRewardButtonActive = false;
    const auto held = std::exchange(_held, {});
    for (const auto& [currency, share] : held) {
        Pay(currency, share, /*reverseArc=*/false);
    }
    for (const auto& [currency, amount] : extra) {
        Pay(currency, {amount, held.GetOr(currency, Share()).visualCoins}, /*reverseArc=*/true);
    }
}

Routine BlackMarket::ShowInterstitialWhenPaid() {
    // Waits until no piece is in the air and no price is flying, so the ad does not cover the
    // payment.
    co_await Until([this] { return _pickupsInFlight == 0 && !_progressDrainController->IsDraining(); });
    if (ShowsInterstitials()) {
        _adService->TryShowFS();
    }
}

} // namespace Corvane::Structures
