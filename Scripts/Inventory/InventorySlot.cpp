/*
 * Draws one weapon, or an empty place, and reports taps on it. SetItem sets what depends on the
 * model, while Update refreshes what can change under the same item: level, remaining time and
 * indicators. Tapping does not select the slot by itself; a listener to the shared event decides,
 * and calls Select or Deselect. The objects given to Construct may be null, and then the timer or
 * the indicators stay hidden.
 */
#include "Scripts/Inventory/InventorySlot.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Anchor.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Inventory {

using namespace Engine;
using Shops::PurchaseResult;

namespace {

constexpr float SelectedScale = 1.13f;

struct SlotEvents {
    Event<InventorySlot&> onClick;
};

} // namespace

Event<InventorySlot&>& InventorySlot::OnClick() {
    return PerRun<SlotEvents>().onClick;
}

void InventorySlot::Construct(const Saves::StatusEffectsSave* statusEffectsSave, const UpgradeShop* upgradeShop,
                              const EvolutionShop* evolutionShop) {
    _statusEffectsSave = statusEffectsSave;
    _upgradeShop = upgradeShop;
    _evolutionShop = evolutionShop;
}

void InventorySlot::SetItem(std::shared_ptr<Data::ItemData> item) {
    _item = std::move(item);
    content->SetActive(!IsEmpty());
    tierFrame->GetGameObject().SetActive(!IsEmpty());
    // With no item there is no model to read. The old sprites may stay, as the content and the
    // frame are already hidden.
    if (IsEmpty()) {
        return;
    }
    const Weapon::Data::CannonModel& model = *_item->model;
    icon->SetSprite(model.icon);
    background->SetColor(model.GetWeaponTierColor());
    selection->SetColor(model.GetWeaponTierColor());
    typeIcon->SetSprite(model.GetTypeIcon());
    tierFrame->SetSprite(model.GetWeaponTierFrame());
    // Sets the level now, so that a new item does not show the last one's until the next Update.
    UpdateLevel();
}

void InventorySlot::Select() {
    ShowSelection(true);
    OnSelected.Raise();
}

void InventorySlot::Deselect() {
    ShowSelection(false);
    OnDeselected.Raise();
}

// Makes a lookalike under another parent, in the same place as this slot, whose taps count as taps
// on this slot.
InventorySlot& InventorySlot::Clone(Transform& newParent) {
    InventorySlot& copy = *GetGameObject().Clone(newParent).GetComponent<InventorySlot>();
    const RectTransform& source = GetRectTransform();
    const Ref<GridLayout> grid = GetComponentInParent<GridLayout>();
    RectTransform& rect = copy.GetRectTransform();
    rect.SetAnchors(Anchor::Center, Anchor::Center);
    rect.SetPivot(source.Pivot());
    // Inside a grid the cell size is what the slot is laid out to, so it is preferred to the
    // slot's own size.
    rect.SetSize(grid ? grid->cellSize : source.Size());
    rect.SetLocalScale(source.LocalScale());
    rect.SetPosition(source.Position());

    copy.SetItem(_item);
    // Drops the handler that the copy registered for itself. Raising the original instead matters
    // because an inventory ignores slots that are not in its list.
    copy.button->OnClick.RemoveAll(&copy);
    copy.button->OnClick.Add(this, [this] {
        // A tap on the copy can select the original but not undo the selection.
        if (!_isSelected) {
            OnClick().Raise(*this);
        }
    });
    return copy;
}

void InventorySlot::Enable() {
    canvasGroup->SetAlpha(1.0f);
}

void InventorySlot::Disable() {
    // Only the alpha changes; the object stays active, so Update goes on running.
    canvasGroup->SetAlpha(0.0f);
}

void InventorySlot::Awake() {
    button->OnClick.Add(this, [this] { OnClick().Raise(*this); });
}

void InventorySlot::Update() {
    UpdateLevel();
    UpdateTimer();
    UpdateIndicators();
}

void InventorySlot::ShowSelection(bool isSelected) {
    _isSelected = isSelected;
    selection->GetGameObject().SetActive(isSelected);
    // The scale is set outright and not multiplied, so selecting twice still gives 1.13.
    GetTransform().SetLocalScale(Vector3::One * (isSelected ? SelectedScale : 1.0f));
}

void InventorySlot::UpdateLevel() {
    // An empty slot counts as level 0, which hides the counter.
    const int level = _item ? _item->level : 0;
    levelCounter->SetActive(level > 0);
    levelText->SetText(std::to_string(level));
}

void InventorySlot::UpdateTimer() {
    const float remaining =
        _item && _statusEffectsSave != nullptr ? _statusEffectsSave->GetRemainingSecondsByGuid(_item->guid) : 0.0f;
    timerText->GetGameObject().SetActive(remaining > 0.0f);
    if (remaining > 0.0f) {
        // Part seconds are dropped: 125.9 becomes 125 and shows 02:05. Minutes do not roll over
        // into hours, so 3600 shows 60:00.
        const int seconds = Math::FloorToInt(remaining);
        timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}

void InventorySlot::UpdateIndicators() {
    // The later checks rely on this one: when it is false, neither shop nor the item is
    // dereferenced.
    const bool isAdvising = enableUpgradeIndicators && _item && _upgradeShop != nullptr && _evolutionShop != nullptr;
    const bool canEvolve = isAdvising && CanEvolve();
    evolutionIndicator->SetActive(canEvolve);
    // At most one indicator shows, and a possible evolution takes precedence over an upgrade.
    upgradeIndicator->SetActive(isAdvising && !canEvolve &&
                                _upgradeShop->CanPurchase(*_item) == PurchaseResult::Success);
}

// Call only with an item and an evolution shop present. One branch that can be bought is enough,
// and a model without branches gives false.
bool InventorySlot::CanEvolve() const {
    return std::ranges::any_of(_item->model->evolutionBranches, [this](const auto& branch) {
        return _evolutionShop->CanPurchase({_item, &branch}) == PurchaseResult::Success;
    });
}

} // namespace Corvane::Inventory
