/*
 * Wires the port's buttons to dialogs and to the scene loader. Shop buttons and the go button pass
 * through ButtonClickHandler, which vibrates before it acts. The go button has one action at a
 * time, made of a text key and a scene, and its label is written again when the language changes.
 * The panels fade through FadeGroup, while the ship's name has its own tweens.
 */
#include "Scripts/UI/Screens/PortScreen.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Scene/ISceneLoader.h"
#include "Scripts/UI/Dialogs/ExchangeShopDialog.h"
#include "Scripts/UI/Dialogs/SettingsDialog.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::UI::Screens {

using namespace Engine;

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float NamePopSeconds = 0.1f;
constexpr float NameHoldSeconds = 0.5f;
constexpr float NameFadeSeconds = 0.5f;

// Ends the group's running fade first, so that two do not pull at one alpha. The new one starts
// from the current alpha and is returned for the caller to add a completion.
Tween FadeGroup(Ref<CanvasGroup> group, bool isShown) {
    Tweens::Kill(group);
    return Tweens::Fade(group, isShown ? 1.0f : 0.0f, FadeSeconds);
}

} // namespace

void PortScreen::Construct(Services::Scene::ISceneLoader& sceneLoader,
                           Services::Location::ILocationService& locationService,
                           Services::Localization::LocalizationService& localizationService,
                           Economy::CurrencyModel& currencyModel, UISystem::Dialogs::DialogsManager& dialogsManager,
                           Game::VibrationController& vibrationController) {
    _sceneLoader = &sceneLoader;
    _locationService = &locationService;
    _localizationService = &localizationService;
    _currencyModel = &currencyModel;
    _dialogsManager = &dialogsManager;
    _vibrationController = &vibrationController;
}

// One handler per dialog type; the click is wrapped in a callback of its own so that
// ButtonClickHandler can vibrate first.
template <class Dialog>
void PortScreen::OpenOnClick(Button& button) {
    button.OnClick.Add(this, [this] { ButtonClickHandler({this, [this] { _dialogsManager->OpenDialog<Dialog>(); }}); });
}

void PortScreen::Awake() {
    // Must come before ResetGoButtonAction, which takes this name as the scene to sail to.
    _lastSceneName = _locationService->CurrentSceneName();
    buyPrevText->GetGameObject().SetActive(false);
    BaseScreen::Awake();

    OpenOnClick<Dialogs::ExchangeShopDialog>(*shopButton);
    OpenOnClick<Dialogs::ExchangeShopDialog>(*counterPlusButton);
    OpenOnClick<Dialogs::UpgradesShopDialog>(*upgradeButton);
    OpenOnClick<Dialogs::WeaponsShopDialog>(*armoryButton);
    settingsButton->OnClick.Add(this, [this] { _dialogsManager->OpenDialog<Dialogs::SettingsDialog>(); });
    ResetGoButtonAction();
    _localizationService->OnLanguageChanged.Add(this, &PortScreen::RefreshGoButtonText);
    Inventory::ShipInventory::OnShipInventoryEmpty().Add(this, &PortScreen::SetCantGoPanel);
}

void PortScreen::ButtonClickHandler(const Callback<>& onClick) {
    _vibrationController->Vibrate(Platform::HapticPreset::LightImpact);
    onClick();
}

void PortScreen::ToggleButtons(bool active) {
    // The settings, go and plus buttons are not touched.
    for (const Ref<Button>& button : {shopButton, upgradeButton, armoryButton}) {
        button->SetInteractable(active);
    }
    FadeGroup(buttonsPanelCanvasGroup, active);
}

void PortScreen::ToggleBuyPrev(bool active) {
    if (active) {
        // Switched on before the fade so that it can be seen; when hiding, it goes off only once
        // the fade has completed.
        buyPrevText->GetGameObject().SetActive(true);
    }
    FadeGroup(buyPrevCanvasGroup, active).OnComplete({this, [this, active] {
                                                          buyPrevText->GetGameObject().SetActive(active);
                                                      }});
}

// Also called by the ship inventory's event, so the latest call decides, whoever makes it.
void PortScreen::SetCantGoPanel(bool cantGo) {
    goButton->SetInteractable(!cantGo);
    noCannonsText->SetActive(cantGo);
    goText->SetActive(!cantGo);
}

void PortScreen::SetBoardingTutorialGoButton() {
    SetGoAction("port_try_boarding", "BoardingTutorial");
}

void PortScreen::ResetGoButtonAction() {
    SetGoAction("port_set_sail", _lastSceneName);
}

void PortScreen::SetGoAction(std::string_view textKey, std::string sceneName) {
    // Only a view is kept, and it is read again on each language change. The key must therefore
    // outlive the screen, as the literals passed here do.
    _goButtonTextKey = textKey;
    RefreshGoButtonText();
    // The scene name is captured by value, so a later change to _lastSceneName does not alter this
    // action.
    const Callback<> sail(this, [this, sceneName] { _sceneLoader->LoadSilent(sceneName); });
    // Without this, a click would also run the action set before. It drops every handler on the
    // button, including those added elsewhere.
    goButton->OnClick.Clear();
    goButton->OnClick.Add(this, [this, sail] { ButtonClickHandler(sail); });
}

void PortScreen::RefreshGoButtonText() {
    if (goButtonText) {
        goButtonText->SetText(_localizationService->GetTranslationText(_goButtonTextKey));
    }
}

void PortScreen::ShowShipName(std::string_view name) {
    RectTransform& rect = shipNameText->GetRectTransform();
    // The fade runs on the text and the scale on its rect, so both are ended before a new name
    // starts.
    Tweens::Kill(shipNameText);
    Tweens::Kill(rect);
    shipNameText->SetText(_localizationService->GetTranslationText(name));
    // Brings back the alpha that the last fade took away.
    shipNameText->SetColor(Color::White);
    rect.SetLocalScale(Vector3::Zero);
    Tweens::Scale(rect, 1.0f, NamePopSeconds).SetEase(Ease::OutBack).SetUnscaled();
    // The delay counts from the same moment as the pop: full size at 0.1 s, fading from 0.5 s,
    // gone at 1 s.
    Tweens::Fade(shipNameText, 0.0f, NameFadeSeconds).SetDelay(NameHoldSeconds).SetUnscaled();
}

} // namespace Corvane::UI::Screens
