/*
 * Runs a timed offer as a two-state cycle held in _isShown. Update polls until the ad service, the
 * tutorial save and the reward map allow an offer, then Show starts the pop-in and the countdown.
 * The end of the countdown or a click leads to Hide, which starts the cooldown and the pop-out.
 * The reward travels apart from this cycle: OnRewardGranted does not look at _isShown, and works
 * out the amount again.
 */
#include "Scripts/UI/Ads/AdGemsButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Services/Localization/Data/LocalizationKeys.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

#include <ranges>

namespace Corvane::UI::Ads {

using namespace Engine;
using Corvane::Ads::RewardType;
using Economy::CurrencyType;

namespace {

constexpr float PopInSeconds = 0.2f;
constexpr float PopOutSeconds = 0.15f;
constexpr float BounceScale = 1.2f;
constexpr float BounceSeconds = 0.5f;

} // namespace

void AdGemsButton::Construct(Corvane::Ads::AdService& adService, Economy::CurrencyModel& currencyModel,
                             Game::GameSettings& gameSettings, Saves::ShipsSave& shipsSave,
                             Saves::TutorialSave& tutorialSave,
                             Services::Localization::LocalizationService& localizationService,
                             UISystem::Screens::ScreenManager& screenManager) {
    _adService = &adService;
    _currencyModel = &currencyModel;
    _gameSettings = &gameSettings;
    _shipsSave = &shipsSave;
    _tutorialSave = &tutorialSave;
    _localizationService = &localizationService;
    _screenManager = &screenManager;
}

void AdGemsButton::Awake() {
    button->OnClick.Add(this, &AdGemsButton::HandleClick);
    _timer.OnElapsed.Add(this, &AdGemsButton::Hide);
    // Kept still until Show resets it, so that Hide does not run and start a cooldown before an
    // offer was made.
    _timer.Stop();
    _localizationService->OnLanguageChanged.Add(this, [this] { RefreshText(); });
    if (!IsOfferAllowed()) {
        visual->SetActive(false);
    }
}

void AdGemsButton::Update() {
    _timer.Update(/*withReset=*/false);
    if (!_isShown && IsOfferAllowed()) {
        if (const std::optional<int> amount = TryGetRewardAmount()) {
            Show(*amount);
        }
    }
    if (_isShown) {
        // The image drains: with a quarter of the time gone it is filled to 1 - 0.25 = 0.75.
        progressImage->SetFillAmount(1.0f - _timer.NormalizedElapsed());
    }
}

bool AdGemsButton::IsOfferAllowed() const {
    return _adService->CanShowRV(RewardType::Gems) && _tutorialSave->IsTutorialCompleted(Saves::TutorialType::Upgrade);
}

// No entry in the map for the ship's class means no offer: Update then leaves the button hidden
// and asks again next frame.
std::optional<int> AdGemsButton::TryGetRewardAmount() const {
    const int* const amount = _adService->Config().gemsRewardMap.Find(ResolveOwnedShipClass());
    return amount != nullptr ? std::optional(*amount) : std::nullopt;
}

// Walks the owned ships from the last back and takes the first whose id has a model in the
// settings. With ships A, B and C, where C has no model, B decides. If none resolves, the first
// available ship stands in, so that list must not be empty.
Ship::Data::ShipType AdGemsButton::ResolveOwnedShipClass() const {
    for (const auto& ship : _shipsSave->OwnedShips() | std::views::reverse) {
        if (const Ship::Data::ShipModel* const model = _gameSettings->GetShipByID(ship->id)) {
            return model->ShipClass();
        }
    }
    return _gameSettings->availableShips.at(0)->ShipClass();
}

void AdGemsButton::Show(int amount) {
    _isShown = true;
    visual->SetActive(true);
    Transform& transform = visual->GetTransform();
    // Kills a pop-out that may still be running; its completion would otherwise switch the visual
    // off under the new offer.
    Tweens::Kill(transform);
    transform.SetLocalScale(Vector3::Zero);
    // The endless bounce waits for the pop-in to complete, because both drive the same scale.
    Tweens::Scale(transform, 1.0f, PopInSeconds).SetEase(Ease::OutBack).OnComplete({this, [this] {
                                                                                        TransformExtensions::Bounce(
                                                                                            visual->GetTransform(),
                                                                                            Vector3::One,
                                                                                            Vector3::One * BounceScale,
                                                                                            BounceSeconds,
                                                                                            Tween::Endless);
                                                                                    }});
    RefreshText(amount);
    _timer.Reset(_adService->Config().visibilityDuration);
}

void AdGemsButton::Hide() {
    _isShown = false;
    _timer.Stop();
    _adService->SetCooldown(RewardType::Gems);
    // Ends the endless bounce, or a pop-in not yet done, before the shrink takes over the scale.
    Tweens::Kill(visual->GetTransform());
    Tweens::Scale(visual->GetTransform(), 0.0f, PopOutSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                                     visual->SetActive(
                                                                                                         false);
                                                                                                 }});
}

void AdGemsButton::HandleClick() {
    // Hide clears _isShown at once, so clicks during the pop-out are ignored and one offer asks
    // for at most one ad.
    if (_isShown) {
        _adService->TryShowRV(RewardType::Gems, {this, &AdGemsButton::OnRewardGranted});
        Hide();
    }
}

void AdGemsButton::OnRewardGranted() {
    if (const std::optional<int> amount = TryGetRewardAmount()) {
        _currencyModel->Add(CurrencyType::Gems, *amount);
        _screenManager->GetScreen<Screens::PortScreen>()->PlayFlyCurrencyAnimation(
            *amount, visual->GetTransform().Position(), CurrencyType::Gems);
    }
}

void AdGemsButton::RefreshText(int amount) const {
    amountText->SetText(_localizationService->GetTranslationText("get_gems", amount));
}

// Serves a language change. While no offer is up there is nothing to redo, as Show writes the text
// anew.
void AdGemsButton::RefreshText() const {
    if (const std::optional<int> amount = TryGetRewardAmount(); _isShown && amount) {
        RefreshText(*amount);
    }
}

} // namespace Corvane::UI::Ads
