/*
 * Runs the evolution screen as a loop between the tree view and the selection. BuildTree hands the
 * tree a model, the tree's OnRowsReady event lands in ApplySelection, and that refreshes cells,
 * texts, buttons and prices; a tap on a cell goes through OnSelected back to BuildTree. _item is
 * the weapon the player has, _selectedItem the cell being looked at, and _targetBranch the
 * purchase between the two, null unless one step joins them. Evolve pays through the shop, changes
 * the item, saves it and starts the loop again. _item must be set before a tree is built, since
 * Owned reads through it.
 */
#include "Scripts/UI/Dialogs/WeaponEvolutionDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Analytics/AnalyticsWrapper.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UI/Shop/Items/BaseShopItem.h"
#include "Scripts/UI/Weapon/TierTint.h"
#include "Scripts/UI/Weapon/WeaponStatsView.h"
#include "Scripts/UI/Weapon/WeaponView.h"
#include "Scripts/UI/WeaponEvolution/EvolutionTreeView.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Utils/ConvertUtil.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Economy::CurrencyType;
using Shops::PurchaseResult;
using WeaponEvolution::WeaponEvolutionItem;

namespace {

constexpr float SelectedCellScale = 1.2f;
// Delays add up over the shaking cells alone: three unlocked cells start at 0, 0.5 and 1 second,
// and a locked one between them adds nothing.
constexpr float SecondsBetweenShakes = 0.5f;

void SetPriceShown(const Text& price, bool isShown) {
    price.GetTransform().Parent()->GetGameObject().SetActive(isShown);
}

// Undoes HidePrices for one price, so a price that the branch lacks stays hidden because this is
// not called for it.
void ShowPrice(Text& price, std::string_view amount, bool isAffordable) {
    SetPriceShown(price, true);
    price.SetText(amount);
    price.SetColor(Shop::Items::BaseShopItem::GetPriceColor(isAffordable));
}

} // namespace

void WeaponEvolutionDialog::Construct(
    Shops::IPurchaseService<WeaponEvolutionContext>& shop,
    const Shops::IGemsExchangeable<WeaponEvolutionContext>& gemsExchangeShop,
    Economy::GemsExchangeService& gemsExchangeService, Saves::WeaponsSave& weaponsSave,
    ::Questlines::Corvane::GameEventsService& gameEvents, Sounds::AudioManager* audioManager,
    const Services::Localization::LocalizationService& localizationService,
    const UISystem::Screens::ScreenManager& screenManager, const Economy::WeaponBlueprintsModel& blueprintsModel,
    const Economy::CurrencyModel& currencyModel, const Game::VibrationController& vibrationController,
    ::Analytics::AnalyticsWrapper& analyticsWrapper) {
    _shop = &shop;
    _gemsExchangeShop = &gemsExchangeShop;
    _gemsExchangeService = &gemsExchangeService;
    _weaponsSave = &weaponsSave;
    _gameEvents = &gameEvents;
    // May be null, unlike the services taken by reference, which is why Evolve tests it before
    // playing a sound.
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _screenManager = &screenManager;
    _blueprintsModel = &blueprintsModel;
    _currencyModel = &currencyModel;
    _vibrationController = &vibrationController;
    _analyticsWrapper = &analyticsWrapper;
}

void WeaponEvolutionDialog::Awake() {
    FadeDialog::Awake();
    evolveButton->OnClick.Add(this, &WeaponEvolutionDialog::Evolve);
    backButton->OnClick.Add(this, &WeaponEvolutionDialog::HideDialog);
    stepDownButton->OnClick.Add(this, &WeaponEvolutionDialog::StepDown);
    tree->OnCellClicked.Add(this, &WeaponEvolutionDialog::OnSelected);
    // BuildTree does not refresh the rest of the dialog itself; that waits for this event.
    tree->OnRowsReady.Add(this, &WeaponEvolutionDialog::ApplySelection);
}

void WeaponEvolutionDialog::ShowDialog(const Callback<>& onEnd) {
    FadeDialog::ShowDialog(onEnd);
    // Looked up once and kept. SetSettingsShown and UpdateCounters work on it, so this comes
    // before the tree is built.
    if (!_portScreen) {
        _portScreen = _screenManager->GetScreen<Screens::PortScreen>();
    }
    SetSettingsShown(false);
    if (_pendingItem != nullptr) {
        // Emptying the slot means that an item is taken once. _item has to change before the tree
        // is built, since Owned reads it.
        _item = std::exchange(_pendingItem, nullptr);
        ClearTree();
        BuildTree(Owned());
    }
}

void WeaponEvolutionDialog::HideDialog() {
    ClearTree();
    if (_portScreen) {
        // Brings back the counters that UpdateCounters hid.
        _portScreen->countersHandler->ResetCountersVisibility();
    }
    SetSettingsShown(true);
    FadeDialog::HideDialog();
}

void WeaponEvolutionDialog::SetSettingsShown(bool isShown) const {
    // The blueprints' counters take the top of the screen as far as its corner, where the gear would peek out.
    if (_portScreen && _portScreen->settingsButton) {
        _portScreen->settingsButton->GetGameObject().SetActive(isShown);
    }
}

const WeaponEvolutionDialog::CannonModel& WeaponEvolutionDialog::Owned() const {
    return *_item->model;
}

WeaponEvolutionDialog::WeaponEvolutionContext WeaponEvolutionDialog::ContextFor(const CannonModel& target) const {
    return {_item, Owned().GetBranchByModel(&target)};
}

// NotEnoughResources still counts as unlocked: the step is open and just has to be paid for. The
// null test comes first, so the shop is not asked about a context without a branch.
bool WeaponEvolutionDialog::IsUnlocked(const WeaponEvolutionContext& context) const {
    return context.targetBranch != nullptr && _shop->CanPurchase(context) != PurchaseResult::RequirementsNotMet;
}

void WeaponEvolutionDialog::BuildTree(const CannonModel& model) const {
    tree->BuildTree(model, Owned());
}

void WeaponEvolutionDialog::ClearTree() {
    tree->ClearTree();
    _selectedItem = nullptr;
    // With nothing selected this drops _targetBranch, hides the evolve button and both prices, and
    // does not reach Owned, so it works without an item too.
    UpdateEvolveButton();
}

void WeaponEvolutionDialog::ApplySelection(const CannonModel& model) {
    // The cell is looked up again by model address below. If no cell holds the model, nothing
    // stays selected and the evolve button goes away.
    _selectedItem = nullptr;
    slot->SetItem(model);
    ShowHeading(model);
    Weapon::TintByTier(coloredImages, model);
    unlockText->SetText(Describe(model));

    float shakeDelay = 0.0f;
    for (const Ref<WeaponEvolutionItem>& cell : tree->Cells()) {
        const bool isSelected = cell->Model() == &model;
        const float scale = isSelected ? SelectedCellScale : 1.0f;
        cell->GetTransform().SetLocalScale({scale, scale, 1.0f});
        cell->SetSelected(isSelected);
        if (isSelected) {
            _selectedItem = cell;
        }
        // An empty cell has had its scale and selection reset above, but it has no model to ask
        // the shop about.
        if (cell->Model() == nullptr) {
            continue;
        }

        const bool isOwned = cell->Model() == &Owned();
        if (isOwned) {
            cell->GetComponentInParent<WeaponEvolution::WeaponBranchContainer>()->SetRootBackground();
        }
        const WeaponEvolutionContext context = ContextFor(*cell->Model());
        cell->SetCanEvolve(isOwned || context.targetBranch != nullptr);
        const bool shakes = IsUnlocked(context);
        // The delay is handed over before it grows, so the first shaking cell gets zero.
        cell->SetShakeEnabled(shakes, shakeDelay);
        shakeDelay += shakes ? SecondsBetweenShakes : 0.0f;
    }
    // Has to follow the loop: it needs the _selectedItem found there and reads that cell's
    // CanEvolve.
    UpdateEvolveButton();
    UpdateCounters();
}

void WeaponEvolutionDialog::ShowHeading(const CannonModel& model) const {
    titleText->SetText(_localizationService->GetTranslationText(model.Title()));
    statsView->SetStats(model, Owned());
}

// Adds one hint at most. Take a line A, B, C with A owned: C has no branch from A, so the text
// names B, its previous weapon, in B's tier colour. B does have a branch, and gets the other hint
// only while the shop answers RequirementsNotMet. The owned weapon, and one with no previous
// weapon, keep the plain description.
std::string WeaponEvolutionDialog::Describe(const CannonModel& model) const {
    std::string text = _localizationService->GetTranslationText(model.Description());
    const CannonModel* const previous = model.previousWeapon;
    if (previous == nullptr || &model == &Owned()) {
        return text;
    }
    const WeaponEvolutionContext context = ContextFor(model);
    // Tested before IsUnlocked, which is false for a missing branch too and would lead to the
    // wrong hint.
    if (context.targetBranch == nullptr) {
        const std::string name = fmt::format("<color=#{}>{}</color>", previous->GetWeaponTierColor().ToHexRgb(),
                                             _localizationService->GetTranslationText(previous->Title()));
        text += " " + _localizationService->GetTranslationText("w_unlock_first", name);
    } else if (!IsUnlocked(context)) {
        text += " " + _localizationService->GetTranslationText("w_max_current");
    }
    return text;
}

void WeaponEvolutionDialog::UpdateEvolveButton() {
    const CannonModel* const selected = _selectedItem ? _selectedItem->Model() : nullptr;
    const bool isElsewhere = selected != nullptr && selected != &Owned();
    // Null both for the owned weapon and for one that is more than a step away; isElsewhere tells
    // the two apart.
    _targetBranch = isElsewhere ? Owned().GetBranchByModel(selected) : nullptr;

    evolveButton->GetGameObject().SetActive(isElsewhere);
    if (pickHint) {
        pickHint->GetGameObject().SetActive(!isElsewhere);
    }
    stepDownButton->GetGameObject().SetActive(isElsewhere && !_selectedItem->CanEvolve());
    if (_targetBranch != nullptr) {
        const WeaponEvolutionContext context{_item, _targetBranch};
        const PurchaseResult result = _shop->CanPurchase(context);
        evolveButton->SetInteractable(_gemsExchangeService->CanInteract(result, *_gemsExchangeShop, context));
        // The arrow asks for full Success, while the button also takes the gems exchange into
        // account, so the two can differ.
        arrowEnabled->SetActive(result == PurchaseResult::Success);
        arrowDisabled->SetActive(result != PurchaseResult::Success);
    } else if (!isElsewhere) {
        evolveButton->SetInteractable(false);
    }
    UpdatePriceDisplay();
}

void WeaponEvolutionDialog::HidePrices() const {
    SetPriceShown(*blueprintText, false);
    SetPriceShown(*gemsText, false);
}

void WeaponEvolutionDialog::UpdatePriceDisplay() const {
    // Hiding both first means that each block below just has to turn its own price on.
    HidePrices();
    if (_targetBranch == nullptr) {
        return;
    }
    if (!_targetBranch->blueprintPrices.IsEmpty()) {
        // A single blueprint price is shown, the first in the map; the test above makes sure there
        // is one.
        const auto [blueprint, amount] = *_targetBranch->blueprintPrices.begin();
        ShowPrice(*blueprintText, ::Utils::ConvertUtil::ConvertFloat(static_cast<float>(amount)),
                  _blueprintsModel->IsEnoughResource(blueprint, amount));
        blueprintImage->SetSprite(_blueprintsModel->GetResourceIcon(blueprint));
    }
    // Find gives null when the branch has no gems price, and the gems label then stays hidden.
    if (const int* const gems = _targetBranch->currencyPrices.Find(CurrencyType::Gems)) {
        ShowPrice(*gemsText, std::to_string(*gems), _currencyModel->IsEnoughResource(CurrencyType::Gems, *gems));
    }
}

void WeaponEvolutionDialog::UpdateCounters() const {
    Counters::CountersHandler& counters = *_portScreen->countersHandler;
    // Starting from the reset state keeps repeated calls, one for each selection, from piling up.
    counters.ResetCountersVisibility();
    counters.SetCounterVisibility(CurrencyType::Coins, false);
    counters.SetCounterVisibility(CurrencyType::Steel, false);
}

void WeaponEvolutionDialog::OnSelected(WeaponEvolutionItem& item) {
    // A second tap on the selected cell would just build the same tree again.
    if (_selectedItem == &item) {
        return;
    }
    // Set at the tap, so a repeated tap is ignored even before the rows are ready; ApplySelection
    // sets it anew once they are.
    _selectedItem = item;
    ShowHeading(*item.Model());
    BuildTree(*item.Model());
}

void WeaponEvolutionDialog::StepDown() const {
    // The first weapon of a line has no previous one, and the tree then stays as it is.
    if (_selectedItem && _selectedItem->Model()->previousWeapon != nullptr) {
        BuildTree(*_selectedItem->Model()->previousWeapon);
    }
}

void WeaponEvolutionDialog::StepTowardsSelection() const {
    if (!_selectedItem) {
        return;
    }
    // The search starts from the owned weapon, not from the one on show, and a null result leaves
    // the tree alone.
    if (const CannonModel* const next = WeaponEvolution::FindBranchChild(Owned(), *_selectedItem->Model())) {
        BuildTree(*next);
    }
}

void WeaponEvolutionDialog::Evolve() {
    if (_targetBranch == nullptr) {
        StepTowardsSelection();
        return;
    }
    const WeaponEvolutionContext context{_item, _targetBranch};
    if (_shop->CanPurchase(context) == PurchaseResult::NotEnoughResources) {
        // Evolve hands itself over as the callback, so a run after the exchange goes through all
        // the checks again, with the branch that is selected by then.
        _gemsExchangeService->TryOfferExchange(*_gemsExchangeShop, context, {this, &WeaponEvolutionDialog::Evolve});
        return;
    }
    // The weapon does not change unless the shop reports Success.
    if (_shop->Purchase(context) != PurchaseResult::Success) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlayFxSound(Sounds::SoundFxType::Gem);
    }
    _vibrationController->Vibrate(Platform::HapticPreset::MediumImpact);

    // Bound before the change because Owned follows _item->model: after Evolve it gives the new
    // weapon, and the event and the analytics need both.
    const CannonModel& previous = Owned();
    _item->Evolve(*context.targetBranch->evolvedWeapon);
    _gameEvents->RaiseCannonEvolved(&previous, &Owned(), 0);
    _analyticsWrapper->WeaponEvolved(previous, Owned());
    // Saved after the item has changed, so that the new model is what gets stored.
    SerializationExtensions::Save(*_weaponsSave);
    // _targetBranch still belongs to the old weapon; clearing drops it before the tree is built
    // from the new one.
    ClearTree();
    BuildTree(Owned());
}

} // namespace Corvane::UI::Dialogs
