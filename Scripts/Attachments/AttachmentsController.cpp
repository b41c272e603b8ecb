/*
 * Moves cannons between the weapons pool and the mounts of a ship, addressed by text ids. The
 * first part of an id picks the side and the last part the index of the spot on it. Attach takes a
 * cannon from the pool and hands it to that side, which keeps the record of what is mounted;
 * whatever is detached goes back to the pool. An upgrade event makes the matching mounted cannon
 * bounce.
 */
#include "Scripts/Attachments/AttachmentsController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/PoolingSystem/WeaponsPool.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::Attachments {

using namespace Engine;
using Weapon::Cannon;

namespace {

std::vector<std::string> SplitID(std::string_view id) {
    return Strings::Split(id, '_');
}

void Bounce(Transform& cannon) {
    // A second upgrade may come during the 0.35 seconds of the bounce. Ending the old tweens and
    // resetting the scale lets the new one start from full size.
    Tweens::Kill(cannon);
    cannon.SetLocalScale(Vector3::One);
    Tweens::Sequence(cannon)
        .Append(Tweens::Scale(cannon, 1.3f, 0.1f))
        .Append(Tweens::Scale(cannon, 0.85f, 0.15f).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(cannon, 1.0f, 0.1f).SetEase(Ease::InOutQuad));
}

} // namespace

void AttachmentsController::Attach(const std::string& id, const Corvane::Data::ItemData& item) {
    const std::vector<std::string> split = SplitID(id);
    const AttachmentSpot* const spot = GetSpotByID(split);
    if (spot == nullptr) {
        Log::Error(
            fmt::format("[Attachments] Invalid slot id {} for {}, ship has no such spot", id, item.model->Title()));
        return;
    }
    // A spot was found, so the same first part leads to a side here too.
    ShipSideAttachments& side = *GetSide(split.front());
    if (const Ref<Cannon> mounted = side.GetAttached(spot->id).As<Cannon>(); mounted && mounted->GUID() == item.guid) {
        return;
    }
    // The old cannon must leave first: a side whose spots are all taken refuses any Attach, even
    // to the spot being replaced.
    ReturnToPool(side.Detach(spot->id));

    Cannon& cannon = *weaponsPool->GetFromPool<Cannon>(item.model->GetWeaponType());
    cannon.Init(*item.model, item.level, spot->deck, nullptr, nullptr, false);
    // The GUID is set before mounting because mounting raises OnAttached, whose listeners can then
    // already read it.
    cannon.SetGUID(item.guid);
    side.Attach(cannon, spot->id);
}

void AttachmentsController::Detach(const std::string& id) {
    if (const Ref<ShipSideAttachments> side = GetSide(SplitID(id).front())) {
        // Only the side is parsed from the id. The whole text is the key of the mount, so it must
        // equal the spot's stored id.
        ReturnToPool(side->Detach(id));
    }
}

void AttachmentsController::DetachAll() {
    for (const auto& [type, side] : attachments) {
        // The side empties its record and answers a separate list, so the loop doesn't walk the
        // map being cleared.
        for (const Ref<IAttachable>& attachable : side->DetachAll()) {
            ReturnToPool(attachable);
        }
    }
}

// "Left_spot_2" arrives as three parts and gives spots[2] of the left side, which needs at least
// three spots there. The middle part is not looked at. A last part that is no number becomes -1
// and so gives null. The pointer leads into the side's own vector and holds only while that isn't
// changed.
const AttachmentSpot* AttachmentsController::GetSpotByID(const std::vector<std::string>& split) const {
    const Ref<ShipSideAttachments> side = split.empty() ? nullptr : GetSide(split.front());
    if (!side) {
        return nullptr;
    }
    const int index = Strings::ParseInt(split.back()).value_or(-1);
    return index >= 0 && index < std::ssize(side->spots) ? &side->spots[index] : nullptr;
}

Ref<ShipSideAttachments> AttachmentsController::GetSide(std::string_view side) const {
    const std::optional<Ship::ShipSideType> type = TryGetSideType(side);
    return type ? attachments.GetOr(*type) : nullptr;
}

std::optional<Ship::ShipSideType> AttachmentsController::TryGetSideType(std::string_view side) {
    return ParseEnum<Ship::ShipSideType>(side);
}

std::optional<DeckType> AttachmentsController::GetSpotDeck(std::string_view id) const {
    const AttachmentSpot* const spot = GetSpotByID(SplitID(id));
    return spot != nullptr ? std::optional(spot->deck) : std::nullopt;
}

std::optional<Vector2> AttachmentsController::GetCanvasPosition(std::string_view id) const {
    const std::vector<std::string> split = SplitID(id);
    const AttachmentSpot* const spot = GetSpotByID(split);
    if (spot == nullptr || !Camera::Main()) {
        return std::nullopt;
    }
    // The target position is local to the side, so the side's transform takes it to world space
    // before it is projected onto the canvas.
    return _screenManager->WorldToCanvasPosition(
        GetSide(split.front())->GetTransform().TransformPoint(spot->TargetPosition()));
}

void AttachmentsController::Awake() {
    UI::Dialogs::WeaponUpgradePopup::OnUpgraded().Add(this, &AttachmentsController::HandleWeaponUpgraded);
}

void AttachmentsController::HandleWeaponUpgraded(const std::string& guid) {
    for (const auto& [type, side] : attachments) {
        if (const Ref<Cannon> cannon = side->GetCannonByGUID(guid)) {
            Bounce(cannon->GetTransform());
        }
    }
}

void AttachmentsController::ReturnToPool(Ref<IAttachable> attachable) {
    // The weapon type of the cannon's model is the pool key, as it is when Attach takes one out.
    // An attachable that isn't a Cannon is not pooled.
    if (const Ref<Cannon> cannon = attachable.As<Cannon>()) {
        weaponsPool->ReturnToPool(*cannon, cannon->Model()->GetWeaponType());
    }
}

} // namespace Corvane::Attachments
