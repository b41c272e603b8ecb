/*
 * Prepares an inventory's slots, follows ship changes and weapon evolutions, and passes on taps. A
 * tap reaches every started inventory through the event that slots share, and only one that lists
 * the slot raises it again, with itself as the first argument. Construct must come before Start,
 * which uses the ships controller.
 */
#include "Scripts/Inventory/InventoryBase.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Port/ShipsController.h"

namespace Corvane::Inventory {

using namespace Engine;

namespace {

constexpr float FadeInDelay = 0.05f;
constexpr float FadeInSeconds = 0.05f;
constexpr float FadeOutSeconds = 0.1f;

struct InventoryEvents {
    Event<InventoryBase&, InventorySlot&> onClick;
};

} // namespace

Event<InventoryBase&, InventorySlot&>& InventoryBase::OnClick() {
    return PerRun<InventoryEvents>().onClick;
}

void InventoryBase::Construct(Saves::WeaponsSave& weaponsSave, Port::ShipsController& shipsController) {
    _weaponsSave = &weaponsSave;
    _shipsController = shipsController;
}

void InventoryBase::Start() {
    for (const Ref<InventorySlot>& slot : slots) {
        slot->enableUpgradeIndicators = true;
    }
    // The empty repository goes in before Load; the other way round, it would replace what had
    // been loaded.
    Init({});
    Load();

    InventorySlot::OnClick().Add(this, &InventoryBase::HandleSlotClick);
    _shipsController->OnShipChangeStarted.Add(this, &InventoryBase::Hide);
    _shipsController->OnShipChangeFinished.Add(this, &InventoryBase::Show);
    Data::ItemData::OnEvolved().Add(this, &InventoryBase::OnWeaponEvolved);
}

void InventoryBase::Init(InventoryRepository repository) {
    _repository = std::move(repository);
    RefreshUI();
}

void InventoryBase::FadeIn() {
    // A fade still running would otherwise go on changing the same alpha against the new one.
    Tweens::Kill(canvasGroup);
    canvasGroup->SetBlocksRaycasts(true);
    // Full opacity comes 0.1 s after the call, 0.05 of delay and 0.05 of fade, but taps are
    // accepted at once.
    Tweens::Fade(canvasGroup, 1.0f, FadeInSeconds).SetDelay(FadeInDelay).SetEase(Ease::InSine);
}

void InventoryBase::FadeOut() {
    Tweens::Kill(canvasGroup);
    canvasGroup->SetBlocksRaycasts(false); // Or a weapon could be moved, unseen, onto a ship that is not owned.
    Tweens::Fade(canvasGroup, 0.0f, FadeOutSeconds).SetEase(Ease::OutSine);
}

void InventoryBase::HandleSlotClick(InventorySlot& slot) {
    if (std::ranges::count(slots, Ref(slot)) > 0) {
        OnClick().Raise(*this, slot);
    }
}

} // namespace Corvane::Inventory
