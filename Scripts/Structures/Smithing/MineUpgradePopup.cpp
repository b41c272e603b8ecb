/*
 * Shows the price of a mine or its next level, and buys it. SetMine supplies the config, GUID and
 * level that drawing and purchase both read, so it must come before either. Level -1 stands for a
 * mine not yet bought and selects the locked half of the layout; 0 and above select the other. A
 * successful purchase raises the level held here, redraws and then raises OnUpgraded, while the
 * end of hiding raises OnClosed.
 */
#include "Scripts/Structures/Smithing/MineUpgradePopup.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Shops/MinesShop.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/Structures/Smithing/Data/MineConfig.h"
#include "Scripts/UISystem/Transitions/FadeTransition.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::Structures::Smithing {

using namespace Engine;
using Economy::CurrencyType;
using Utils::ConvertUtil::ConvertFloat;

namespace {

constexpr Color Unaffordable{1.0f, 0.0f, 0.0f, 1.0f};
// Of one of the pulse's three steps, so a whole pulse takes 0.3 seconds.
constexpr float PulseStepSeconds = 0.1f;

// Both accessors below reach the same instance through PerRun, so the events belong to no single
// popup.
struct MinePopupEvents {
    Event<const std::string&> onUpgraded;
    Event<const std::string&> onClosed;
};

} // namespace

Event<const std::string&>& MineUpgradePopup::OnUpgraded() {
    return PerRun<MinePopupEvents>().onUpgraded;
}

Event<const std::string&>& MineUpgradePopup::OnClosed() {
    return PerRun<MinePopupEvents>().onClosed;
}

void MineUpgradePopup::Construct(Shops::MinesShop& minesShop, Saves::MinesSave& minesSave,
                                 Sounds::AudioManager& audioManager,
                                 Services::Localization::LocalizationService& localizationService,
                                 const Game::VibrationController& vibrationController,
                                 Economy::CurrencyModel& currencyModel) {
    _minesShop = &minesShop;
    _minesSave = &minesSave;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _currencyModel = &currencyModel;
}

void MineUpgradePopup::Awake() {
    // Set ahead of BaseDialog::Awake, so that the base already has its transition when its own
    // set-up runs.
    SetTransition(
        std::make_shared<UISystem::Transitions::FadeTransition>(GetComponent<CanvasGroup>(), animationDuration));
    BaseDialog::Awake();
    // The lambda drops the bool that TryPurchase returns, as a first purchase has no pulse to
    // decide on.
    buyButton->OnClick.Add(this, [this] { TryPurchase(); });
    upgradeButton->OnClick.Add(this, &MineUpgradePopup::HandleUpgradeClicked);
    backgroundButton->OnClick.Add(this, &MineUpgradePopup::HideDialog);
    for (const Ref<Button>& button : closeButtons) {
        button->OnClick.Add(this, &MineUpgradePopup::HideDialog);
    }
    // SetTitle reads the level but not the config, so a language change may arrive before the
    // first SetMine.
    _localizationService->OnLanguageChanged.Add(this, &MineUpgradePopup::SetTitle);
}

void MineUpgradePopup::SetMine(const Data::MineConfig& config, std::string guid) {
    _config = &config;
    _guid = std::move(guid);
    const auto entry = _minesSave->TryGet(_guid);
    // No record means not bought. A saved level above the maximum is cut to it: with maxLevel 5, a
    // saved 7 becomes 5, and RefreshUnlocked looks up level 5.
    _level = entry ? std::min(entry->level, config.maxLevel) : -1;
    Refresh();
}

void MineUpgradePopup::Hide(const Callback<>& end) {
    // The GUID is copied when hiding starts, so OnClosed names the mine that was shown even if
    // SetMine changes _guid during the fade. The caller's callback runs before the event.
    BaseDialog::Hide({this, [end, guid = _guid] {
                          end();
                          OnClosed().Raise(guid);
                      }});
}

void MineUpgradePopup::Refresh() {
    lockedRoot->SetActive(_level < 0);
    unlockedRoot->SetActive(_level >= 0);
    SetTitle();
    if (_level < 0) {
        // Buying brings the mine from -1 to level 0, so the price is that of level 0, which the
        // config must define.
        ShowPrice(_config->GetLevel(0)->price, *buyCoinsPriceText, *buySteelPriceText);
    } else {
        RefreshUnlocked();
    }
}

void MineUpgradePopup::RefreshUnlocked() {
    const auto current = _config->GetLevel(_level).value();
    levelText->SetText(std::to_string(_level));
    amountPerMinuteText->SetText(ConvertFloat(current.amountPerMinute));
    capacityText->SetText(ConvertFloat(static_cast<float>(current.capacity)));

    // Empty at the top level. Then the button and both arrows go and the max-level mark shows;
    // below it, exactly one arrow shows, by whether the wallet covers the price.
    const auto next = _config->GetUpgradeData(_level);
    const bool canAfford =
        ShowPrice(next ? next->price : Corvane::Data::Price(), *upgradeCoinsPriceText, *upgradeSteelPriceText);
    maxLevelRoot->SetActive(!next);
    upgradeButton->GetGameObject().SetActive(next.has_value());
    enoughResourcesArrow->SetActive(next && canAfford);
    notEnoughResourcesArrow->SetActive(next && !canAfford);
}

void MineUpgradePopup::SetTitle() {
    title->SetText(_localizationService->GetTranslationText("mine") + (_level >= 0 ? " " : ""));
}

bool MineUpgradePopup::ShowPrice(const Corvane::Data::Price& price, Text& coinsText, Text& steelText) const {
    // Both amounts are drawn before the results are combined; calling ShowAmount inside the &&
    // would leave the steel text stale whenever coins fall short.
    const bool hasCoins = ShowAmount(coinsText, CurrencyType::Coins, price.GetOr(CurrencyType::Coins));
    const bool hasSteel = ShowAmount(steelText, CurrencyType::Steel, price.GetOr(CurrencyType::Steel));
    return hasCoins && hasSteel;
}

bool MineUpgradePopup::ShowAmount(Text& text, CurrencyType currency, int amount) const {
    const bool isEnough = _currencyModel->IsEnoughResource(currency, amount);
    // A price of 100 coins and 0 steel shows the coins alone, as the steel text's parent is
    // switched off.
    text.GetTransform().Parent()->GetGameObject().SetActive(amount > 0);
    text.SetText(ConvertFloat(static_cast<float>(amount)));
    text.SetColor(isEnough ? Color::White : Unaffordable);
    return isEnough;
}

bool MineUpgradePopup::TryPurchase() {
    const Shops::PurchaseResult result = _minesShop->Purchase({_guid, _config, _level});
    // A refusal is only logged: the level, the texts and the events stay as they were.
    if (result != Shops::PurchaseResult::Success) {
        Log::Info(fmt::format("[MineUpgradePopup] {}", EnumName(result)));
        return false;
    }
    _audioManager->PlayFxSound(Sounds::SoundFxType::Coin);
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);
    // Going from -1 to 0 makes Refresh swap the locked half for the unlocked one. It runs before
    // the event, so listeners find the popup already up to date.
    ++_level;
    Refresh();
    OnUpgraded().Raise(_guid);
    return true;
}

void MineUpgradePopup::HandleUpgradeClicked() {
    if (!TryPurchase()) {
        return;
    }
    // A second click within 0.3 seconds finds the last pulse unfinished, so the scale is reset to
    // 1 before a new one starts.
    TransformExtensions::ResetBounce(*mineLevelContainer, Vector3::One);
    // Unscaled time lets the pulse play even while the game's time scale is 0.
    Tweens::Sequence(mineLevelContainer)
        .Append(Tweens::Scale(mineLevelContainer, 1.2f, PulseStepSeconds))
        .Append(Tweens::Scale(mineLevelContainer, 0.9f, PulseStepSeconds).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(mineLevelContainer, 1.0f, PulseStepSeconds).SetEase(Ease::InOutQuad))
        .SetUnscaled();
}

} // namespace Corvane::Structures::Smithing
