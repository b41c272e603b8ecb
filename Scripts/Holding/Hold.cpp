/*
 * Keeps the amounts of cargo aboard and, when one changes, brings the used volume, the stored
 * amounts and the listeners into line. Loot comes in through the trigger, which takes a pickup
 * whole, or through TryAddLoot, which takes whole units up to the free room. Construct must run
 * before Init, and nothing is saved until Init has loaded the amounts. SetAmount does not touch
 * the bar, so its callers refresh it. ReleaseLoot and LoadAmounts edit the map directly and
 * recalculate the volume themselves.
 */
#include "Scripts/Holding/Hold.h"

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ShaderValues.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Holding/Data/HoldResourceConfig.h"
#include "Scripts/Holding/HoldCurrencyMapping.h"
#include "Scripts/Holding/HoldWalletSync.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Scripts/UI/HoldProgress.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::Holding {

using namespace Engine;
using Economy::CurrencyType;
using HoldCurrencyMapping::ToRawCurrency;
using Pickups::PickupObject;
using Saves::SaveService;

namespace {

constexpr Color PlainLoot = Color::White.WithAlpha(0.0f);
constexpr float FullFlashSeconds = 2.0f;

/// Paints all floating loot, by the colour's alpha.
void SetLootColor(Color color) {
    ShaderValues::Global().SetColor("_LootColor", color);
}

} // namespace

void Hold::Construct(Pickups::PickupSpawner& spawner, Economy::CurrencyModel& currencyModel,
                     Game::VibrationController& vibrationController, UISystem::Screens::ScreenManager& screenManager) {
    _spawner = &spawner;
    _currencyModel = &currencyModel;
    _vibrationController = &vibrationController;
    _screenManager = &screenManager;
}

void Hold::Awake() {
    // The colour is a global shader value and can outlast a scene, so a red flash that was cut
    // short is cleared here.
    SetLootColor(PlainLoot);
}

void Hold::Init(int capacity) {
    _capacity = capacity;
    // Must precede LoadAmounts, which leaves auto-deposit cargo out and opens saving: a save would
    // then write 0 over amounts not yet paid into the wallet.
    HoldWalletSync::FlushAutoDeposit(*resourceConfig, *_currencyModel);
    LoadAmounts();
    SetUpBar();
    RefreshBar();
}

int Hold::GetAmount(HoldResourceType type) const {
    return _amounts.GetOr(type);
}

bool Hold::CanFit(HoldResourceType type, int amount) const {
    const float unit = resourceConfig->GetVolumePerUnit(type);
    // Cargo without volume fits even into an overfilled hold. With 5 left and a unit of 2, an
    // amount of 2 fits and 3 does not.
    return unit <= 0.0f || Remaining() >= unit * static_cast<float>(amount);
}

int Hold::TryAddLoot(HoldResourceType type, int amount) {
    const float unit = resourceConfig->GetVolumePerUnit(type);
    // With 5 left and a unit of 2, the floor of 2.5 is 2, so of 3 units 2 go in and 1 is returned.
    // The lower bound of 0 matters in an overfilled hold, where a negative fit would return more
    // than was offered.
    const int fit = unit > 0.0f ? std::max(Math::FloorToInt(Remaining() / unit), 0) : amount;
    const int added = std::min(amount, fit);
    ForceAddLoot(type, added);
    return amount - added;
}

void Hold::ForceAddLoot(HoldResourceType type, int amount) {
    if (amount > 0) {
        SetAmount(type, GetAmount(type) + amount);
        RefreshBar();
    }
}

void Hold::Unload(HoldResourceType type, int amount) {
    // Unloading more than is aboard just empties the type: 5 less 8 gives -3, for which SetAmount
    // removes the entry.
    SetAmount(type, GetAmount(type) - amount);
    RefreshBar();
    _vibrationController->Vibrate(Platform::HapticPreset::LightImpact);
}

void Hold::ReleaseLoot() {
    // Closed first, so that the trigger cannot take the dropped loot straight back in.
    ToggleHold(false);
    OrderedMap<CurrencyType, int> dropped;
    for (const auto& [type, amount] : _amounts) {
        if (type != HoldResourceType::Ore) {
            dropped[ToRawCurrency(type)] = amount;
        }
    }
    _spawner->SpawnLoot(dropped, GetTransform().Position(), /*destructable=*/false, /*canConsume=*/true);

    // Emptied in one go and not type by type through SetAmount, so a listener of OnAmountChanged
    // already finds the whole hold empty. Tracked types that were not aboard get the event too.
    _amounts.Clear();
    RecalculateVolume();
    SaveAmounts();
    for (const HoldResourceType type : resourceConfig->TrackedTypes()) {
        OnAmountChanged.Raise(type, 0);
    }
    RefreshBar();
}

void Hold::SpawnOverflowLoot(HoldResourceType type, int amount, Vector3 position) const {
    _spawner->SpawnLoot({{ToRawCurrency(type), amount}}, position, /*destructable=*/true, /*canConsume=*/true);
}

void Hold::OnTriggerEnter(Collider& other) {
    const Ref<PickupObject> pickup = other.GetComponent<PickupObject>();
    if (!_isOpen || !pickup || !pickup->CanConsume()) {
        return;
    }
    // Gems are taken even by a full hold and leave its amounts unchanged.
    if (pickup->Currency() == CurrencyType::Gems) {
        Accept(*pickup);
        pickup->Consume(GetTransform());
    } else if (const auto type = HoldCurrencyMapping::TryFromPickupCurrency(pickup->Currency())) {
        TakeCargo(*pickup, *type);
    } else {
        Log::Warning(fmt::format("[Hold] No hold mapping for pickup currency '{}'.", pickup->Currency()));
    }
}

void Hold::TakeCargo(PickupObject& pickup, HoldResourceType type) {
    // Room for one unit lets the whole pickup in. With a capacity of 10, 9 used and a unit of 1, a
    // pickup of 5 brings the volume to 14 and Remaining to -4; the next one only causes a flash.
    if (Remaining() < resourceConfig->GetVolumePerUnit(type)) {
        FlashFull();
        return;
    }
    // Comes before SetAmount, so listeners of OnConsumed still read the old amount.
    Accept(pickup);
    SetAmount(type, GetAmount(type) + pickup.Amount());
    pickup.Consume(GetTransform(), {this, &Hold::RefreshBar});
}

void Hold::Accept(PickupObject& pickup) {
    OnConsumed.Raise(pickup);
    _vibrationController->Vibrate(Platform::HapticPreset::LightImpact);
}

void Hold::FlashFull() {
    SetLootColor(Color::Red);
    // Without this an earlier timer would cut a new flash short: after flashes at 0 s and 1.5 s
    // the colour would clear at 2 s instead of 3.5 s.
    _colorReset.Kill();
    _colorReset = Tweens::DelayedCall(this, FullFlashSeconds, {this, [] { SetLootColor(PlainLoot); }}).SetUnscaled();
}

void Hold::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        SaveAmounts();
    }
}

void Hold::SetAmount(HoldResourceType type, int amount) {
    if (amount > 0) {
        _amounts[type] = amount;
    } else {
        _amounts.Remove(type);
    }
    // Volume and store are updated before the event, so that listeners see a hold that agrees with
    // the new amount.
    RecalculateVolume();
    SaveAmounts();
    OnAmountChanged.Raise(type, GetAmount(type));
}

void Hold::RecalculateVolume() {
    // Summed afresh, so rounding errors do not pile up over many changes. 30 units at 1.0 and 4 at
    // 2.5 make 40.
    _usedVolume = 0.0f;
    for (const auto& [type, amount] : _amounts) {
        _usedVolume += static_cast<float>(amount) * resourceConfig->GetVolumePerUnit(type);
    }
}

void Hold::LoadAmounts() {
    _amounts.Clear();
    for (const HoldResourceType type : resourceConfig->TrackedTypes()) {
        const int amount = SaveService::LoadInt(HoldWalletSync::AmountKey(type));
        if (amount > 0 && !resourceConfig->TryGetAutoDepositTarget(type)) {
            _amounts[type] = amount;
        }
    }
    RecalculateVolume();
    _isLoaded = true;
}

void Hold::SaveAmounts() const {
    // Before Init the hold only looks empty.
    if (!_isLoaded || SaveService::IsSavingSuspended()) {
        return;
    }
    // Types that are not aboard are written as 0; skipping them would let an old amount return at
    // the next load.
    for (const HoldResourceType type : resourceConfig->TrackedTypes()) {
        SaveService::SaveInt(HoldWalletSync::AmountKey(type), GetAmount(type));
    }
}

void Hold::SetUpBar() {
    _holdProgress = _screenManager->GetScreen<UI::Screens::GameScreen>()->holdProgress;
    // Icons go by the raw currency, so ore shows as ore and not as the steel it is sold for.
    _holdProgress->Setup(
        resourceConfig->OrderedTypes(), [this](HoldResourceType type) { return resourceConfig->GetColor(type); },
        [this](HoldResourceType type) { return _currencyModel->GetResourceIcon(ToRawCurrency(type)); });
}

void Hold::RefreshBar() const {
    if (!_holdProgress) {
        return;
    }
    OrderedMap<HoldResourceType, float> volumes;
    for (const auto& [type, amount] : _amounts) {
        volumes[type] = static_cast<float>(amount) * resourceConfig->GetVolumePerUnit(type);
    }
    _holdProgress->Refresh(_capacity, _usedVolume, volumes, _amounts);
}

} // namespace Corvane::Holding
