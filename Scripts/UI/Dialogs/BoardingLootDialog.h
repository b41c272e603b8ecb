/*
 * Declares the loot dialog, which keeps its rewards and cells side by side from Setup until the
 * loot is taken. Only rewards marked as boarding loot are doubled; the rest are shown unchanged.
 * Construct has to come before Setup, which asks the ad service whether the ad can be offered.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Template.h"
#include "Scripts/UI/Dialogs/LootReward.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

#include <optional>

namespace Engine {
class Button;
}

namespace Corvane::Ads {
class AdService;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::UI {
class FlyCurrencyAnimation;
}

namespace Corvane::Weapon::Data {
class WeaponUIVisualSettings;
}

namespace Corvane::UI::Dialogs {

class BoardingLootItemUI;

/// Shows the spoils of a boarding, and offers to double them for an ad. Open it, then set it up.
class BoardingLootDialog final : public UISystem::Dialogs::FadeDialog {
public:
    Engine::Ref<Engine::Transform> boardingItemsContainer;
    Engine::Ref<Engine::Transform> regularItemsContainer;
    Engine::Ref<Engine::GameObject> regularSection; ///< Optional. Shown only with such loot.
    Engine::Template<BoardingLootItemUI> itemTemplate;
    // When null, blueprint cells keep their own colours.
    const Weapon::Data::WeaponUIVisualSettings* weaponVisualSettings = nullptr;
    Engine::Color coinsColor{1.0f, 0.8f, 0.0f, 1.0f};
    Engine::Color gemsColor{0.6f, 0.2f, 1.0f, 1.0f};
    Engine::Ref<Engine::Button> getButton;
    Engine::Ref<Engine::Button> adsX2Button;
    // Optional. Without it the doubled amount still counts up.
    Engine::Ref<FlyCurrencyAnimation> flyAnim;
    // Also sets the length of the count and of the flight, so that the three keep together.
    float bounceAnimationDuration = 0.25f; ///< Seconds.
    // Seconds of rest between the end of one item's bounce and the next item.
    float delayBetweenItems = 0.08f;

    void Construct(Corvane::Ads::AdService& adService, Sounds::AudioManager& audioManager);

    /// The callback runs once, when the player takes the loot.
    void Setup(const LootRewards& rewards, const Engine::Callback<>& onGetClicked, bool hideX2 = false);
    void HideX2Button() const;
    /// As if the loot had been taken.
    void ForceComplete();
    Engine::Ref<Engine::Button> GetBtn() const { return getButton; }

private:
    void Init() override;

    void RebuildItems();
    std::optional<Engine::Color> ColorOf(const LootReward& reward) const;
    void SetButtonsInteractable(bool isInteractable) const;
    void PlayCoinSound() const;
    void OnGetClicked();
    void OnX2Clicked();
    void HandleX2Rewarded();
    void HandleX2Failed() const;
    Engine::Routine DoubleRewards();
    void FlyExtra(const LootReward& reward, int amount, const BoardingLootItemUI& item) const;
    Engine::Routine CountUp(Engine::Ref<BoardingLootItemUI> item, int start, int target);

    Corvane::Ads::AdService* _adService = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Engine::Callback<> _onGetClicked;
    // Holds only entries that had a positive amount at Setup. Doubling changes the amounts in
    // place.
    LootRewards _rewards;
    // In the order of _rewards; DoubleRewards relies on equal indices.
    std::vector<Engine::Ref<BoardingLootItemUI>> _uiItems;
    // Set when the loot is taken and cleared by Setup.
    bool _completed = false;
};

} // namespace Corvane::UI::Dialogs
