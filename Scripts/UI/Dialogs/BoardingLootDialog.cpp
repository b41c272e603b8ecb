/*
 * Fills two containers with loot cells, doubles the boarding part after a rewarded ad, and hands
 * over when the player takes the loot. Setup copies the rewards and rebuilds the cells in the same
 * order, so that an index pairs a reward with its cell. The ad path locks both buttons, then
 * either unlocks them on failure or runs DoubleRewards, which raises the amounts one by one in
 * step with the animations. Taking the loot ends in ForceComplete. Waits and motion use unscaled
 * time, so they go on while game time stands still.
 */
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Dialogs/BoardingLootItemUI.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"
#include "Scripts/Weapon/Data/WeaponUIVisualSettings.h"

#include <algorithm>
#include <utility>

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Corvane::Ads::RewardType;
using Economy::CurrencyType;

namespace {

// The index moves on after each child, so this counts on Destroy() leaving the child list as it is
// during the loop. A null container is skipped.
void DestroyChildren(Ref<Transform> container) {
    for (int index = 0; container && index < container->ChildCount(); ++index) {
        GameObject& child = container->Child(index).GetGameObject();
        child.SetActive(false); // Out of the layout at once.
        child.Destroy();
    }
}

} // namespace

void BoardingLootDialog::Construct(Corvane::Ads::AdService& adService, Sounds::AudioManager& audioManager) {
    _adService = &adService;
    _audioManager = audioManager;
}

void BoardingLootDialog::Init() {
    FadeDialog::Init();
    getButton->OnClick.Add(this, &BoardingLootDialog::OnGetClicked);
    adsX2Button->OnClick.Add(this, &BoardingLootDialog::OnX2Clicked);
    // Stays hidden until Setup has asked whether an ad is available.
    HideX2Button();
}

void BoardingLootDialog::Setup(const LootRewards& rewards, const Callback<>& onGetClicked, bool hideX2) {
    SetButtonsInteractable(true);
    adsX2Button->GetGameObject().SetActive(!hideX2 && _adService->CanShowRV(RewardType::X2Boarding));
    _rewards = rewards;
    // Works on the copied list, so the caller's list keeps its length. Entries of zero or less get
    // no cell.
    std::erase_if(_rewards, [](const auto& reward) { return reward->amount <= 0; });
    _onGetClicked = onGetClicked;
    _completed = false;
    RebuildItems();
}

void BoardingLootDialog::HideX2Button() const {
    adsX2Button->GetGameObject().SetActive(false);
}

void BoardingLootDialog::RebuildItems() {
    DestroyChildren(boardingItemsContainer);
    DestroyChildren(regularItemsContainer);
    _uiItems.clear();
    if (regularSection) {
        // With no rewards left, all_of is true and the section is hidden.
        regularSection->SetActive(!std::ranges::all_of(_rewards, &LootReward::isBoardingLoot));
    }
    for (const auto& reward : _rewards) {
        // Without the matching container a reward gets no cell, and the two lists then differ in
        // length.
        if (const Ref<Transform> container = reward->isBoardingLoot ? boardingItemsContainer : regularItemsContainer) {
            BoardingLootItemUI& item = itemTemplate.Instantiate(container);
            item.Setup(reward->icon, reward->amount, ColorOf(*reward));
            _uiItems.emplace_back(item);
        }
    }
}

// Blueprints branch off first, so their tier number is not compared with a currency. A negative
// tier turns into a huge size_t and fails the bound check like one past the end: with 4 colours,
// tier 3 has one and tier 4 has none. An empty result leaves the cell's own colours.
std::optional<Color> BoardingLootDialog::ColorOf(const LootReward& reward) const {
    if (reward.type == LootType::Blueprint) {
        const auto tier = static_cast<size_t>(reward.subType.Number());
        if (weaponVisualSettings != nullptr && tier < weaponVisualSettings->weaponTierColor.size()) {
            return weaponVisualSettings->weaponTierColor[tier];
        }
    } else if (reward.subType == CurrencyType::Coins) {
        return coinsColor;
    } else if (reward.subType == CurrencyType::Gems) {
        return gemsColor;
    }
    return std::nullopt;
}

void BoardingLootDialog::SetButtonsInteractable(bool isInteractable) const {
    getButton->SetInteractable(isInteractable);
    adsX2Button->SetInteractable(isInteractable);
}

void BoardingLootDialog::PlayCoinSound() const {
    _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
}

void BoardingLootDialog::OnGetClicked() {
    // Tested before the sound, so that a second tap stays silent.
    if (!_completed) {
        PlayCoinSound();
        ForceComplete();
    }
}

void BoardingLootDialog::ForceComplete() {
    // The flag is set before the callback runs, so a nested or repeated call returns here.
    if (std::exchange(_completed, true)) {
        return;
    }
    SetButtonsInteractable(false);
    _onGetClicked();
    HideDialog();
}

void BoardingLootDialog::OnX2Clicked() {
    // Locking comes first: were the ad to fail inside the call below, a later lock would undo the
    // unlock in HandleX2Failed.
    SetButtonsInteractable(false);
    _adService->TryShowRV(RewardType::X2Boarding, {this, &BoardingLootDialog::HandleX2Rewarded},
                          {this, &BoardingLootDialog::HandleX2Failed});
}

void BoardingLootDialog::HandleX2Rewarded() {
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    HideX2Button();
    // Equal lengths mean that no reward was left without a cell, so the indices match in
    // DoubleRewards.
    if (_rewards.size() == _uiItems.size()) {
        StartRoutine(DoubleRewards());
    } else {
        getButton->SetInteractable(true);
    }
}

void BoardingLootDialog::HandleX2Failed() const {
    if (GetGameObject().IsActiveInHierarchy()) {
        SetButtonsInteractable(true);
    }
}

Routine BoardingLootDialog::DoubleRewards() {
    // Stays locked until the last item is done, so a tap cannot take the loot half doubled.
    getButton->SetInteractable(false);
    PlayCoinSound();
    for (size_t index = 0; index < _uiItems.size(); ++index) {
        LootReward& reward = *_rewards[index];
        if (!reward.isBoardingLoot) {
            continue;
        }
        const Ref<BoardingLootItemUI> item = _uiItems[index];
        // The exchange returns the old amount: 5 becomes 10, single is 5, the counter runs from 5
        // to 10, and the 5 that were added fly in.
        const int single = std::exchange(reward.amount, reward.amount * 2);
        item->PlayBounceAnimation({}, bounceAnimationDuration);
        StartRoutine(CountUp(item, single, reward.amount));
        FlyExtra(reward, single, *item);
        co_await RealSeconds(bounceAnimationDuration);
        if (!item) {
            co_return; // It has been set up anew.
        }
        co_await RealSeconds(delayBetweenItems);
    }
    getButton->SetInteractable(true);
}

void BoardingLootDialog::FlyExtra(const LootReward& reward, int amount, const BoardingLootItemUI& item) const {
    if (!flyAnim) {
        return;
    }
    flyAnim->GetGameObject().SetActive(true);
    // Switching on the object is not enough if a parent is inactive or the component is disabled.
    if (flyAnim->IsActiveAndEnabled()) {
        const CurrencyType sound = reward.subType == CurrencyType::Gems ? CurrencyType::Gems : CurrencyType::Coins;
        flyAnim->PlayUnscaled(amount, bounceAnimationDuration, adsX2Button->GetTransform().Position(),
                              item.GetIconPosition(), reward.icon, {}, {},
                              {.customParent = GetRectTransform(), .currencyType = sound});
    }
}

// The cell is tested after each frame, since it can be destroyed during the wait. Counting from 5
// to 10 in 0.25 s, it shows 7 after 0.1 s.
Routine BoardingLootDialog::CountUp(Ref<BoardingLootItemUI> item, int start, int target) {
    int shown = start;
    item->UpdateValue(shown, /*punch=*/false, Color::Green);
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0.0f; elapsed < bounceAnimationDuration;) {
        elapsed += Time::UnscaledDeltaTime();
        const int value = Math::RoundToInt(
            Math::Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / bounceAnimationDuration));
        // Text and sound follow the rounded value, so a large amount still gives at most one coin
        // sound a frame.
        if (std::exchange(shown, value) != value) {
            item->UpdateValue(value, /*punch=*/false, Color::Green);
            PlayCoinSound();
        }
        co_await NextFrame();
        if (!item) {
            co_return;
        }
    }
    // Sets the exact target, whatever the last frame rounded to.
    item->UpdateValue(target, /*punch=*/true, Color::Green);
    PlayCoinSound();
}

} // namespace Corvane::UI::Dialogs
