/*
 * Animates a mine's state: swaps the ruin for the gallery, shows boxes in proportion to the stock,
 * and plays the cart's round. In a round the ride out, the tipping with its delivery, and the ride
 * back follow one another, each started when the tween before it completes. Every round begins
 * from the position that Awake records, so Awake must come first.
 */
#include "Scripts/Structures/Smithing/MineView.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Corvane::Structures::Smithing {

using namespace Engine;

namespace {

constexpr float ShrinkSeconds = 0.3f;
constexpr float GrowSeconds = 0.4f;
constexpr float TrackEnd = 11.0f;
constexpr float RideSeconds = 1.5f;
// What the ride leaves of the delivery time: 2.0 - 1.5 = 0.5 seconds. RideSeconds must therefore
// stay below DeliverySeconds.
constexpr float TipSeconds = MineView::DeliverySeconds - RideSeconds;
constexpr float TipHeight = 5.0f;
constexpr float RattleScale = 1.25f;
constexpr float RattleSeconds = 0.2f;

void Show(GameObject& object, bool isShown, float scale) {
    // A tween still running would go on overwriting the scale set below.
    Tweens::Kill(object.GetTransform());
    object.GetTransform().SetLocalScale(Vector3::One * scale);
    object.SetActive(isShown);
}

Tween Grow(GameObject& object) {
    Show(object, true, 0.0f);
    return Tweens::Scale(object.GetTransform(), 1.0f, GrowSeconds).SetEase(Ease::OutBack);
}

} // namespace

void MineView::Awake() {
    _cartStart = cartTransform->LocalPosition();
}

Vector3 MineView::OrePosition() const {
    return oreTarget->Position();
}

void MineView::SetOwned(bool owned, bool immediately) {
    const Ref<GameObject> shown = owned ? repairedState : destroyedState;
    const Ref<GameObject> hidden = owned ? destroyedState : repairedState;
    if (immediately) {
        Show(*shown, true, 1.0f);
        Show(*hidden, false, 1.0f);
        return;
    }
    Tweens::Kill(hidden->GetTransform());
    // The object is switched off only when the tween completes; done earlier, the shrinking would
    // not be seen.
    Tweens::Scale(hidden->GetTransform(), 0.0f, ShrinkSeconds).SetEase(Ease::InBack).OnComplete({hidden, [hidden] {
                                                                                                     hidden->SetActive(
                                                                                                         false);
                                                                                                 }});
    // Grow has already made the object active at scale 0, so it stays out of sight until the other
    // has shrunk. The swap takes 0.3 + 0.4 = 0.7 seconds.
    Grow(*shown).SetDelay(ShrinkSeconds);
}

void MineView::UpdateBoxes(int accumulated, int max) {
    const int count = static_cast<int>(boxes.size());
    // With fewer boxes than units, they show a share: 40 of 100 with 6 boxes gives 2.4, so 2.
    // Otherwise one box stands for one unit. A max of 0 takes the second way, so there is no
    // division by zero.
    const int filled = count < max ? Math::RoundToInt(static_cast<double>(accumulated) / max * count) : accumulated;
    const int target = Math::Clamp(filled, 0, count);
    // Only boxes between the old count and the new one are touched, so those already standing
    // don't grow again: from 2 to 4, boxes 2 and 3 grow.
    for (int box = _activeBoxes; box < target; ++box) {
        Grow(*boxes[box]);
    }
    // Removed boxes vanish at once, without a tween.
    for (int box = target; box < _activeBoxes; ++box) {
        Show(*boxes[box], false, 0.0f);
    }
    _activeBoxes = target;
}

void MineView::PlayCartAnimation(const Callback<>& onDelivered) {
    // The last round may have been cut short, so scale and position are reset first.
    TransformExtensions::ResetBounce(*cartTransform, Vector3::One);
    cartTransform->SetLocalPosition(_cartStart);
    // With no lump to carry, the delivery is made within this call and the cart stays where it is.
    if (oreParts.empty()) {
        onDelivered();
        return;
    }
    _onDelivered = onDelivered;
    const Ref<Transform> lump = oreParts[Random::Index(oreParts.size())];
    for (const Ref<Transform>& part : oreParts) {
        part->GetGameObject().SetActive(part == lump);
    }
    // Endless, so it lasts through the tipping and the way back, until ReturnCart resets it.
    TransformExtensions::Bounce(*cartTransform, Vector3::One, Vector3::One * RattleScale, RattleSeconds,
                                Tween::Endless);
    Tweens::LocalMoveZ(cartTransform, TrackEnd, RideSeconds).SetEase(Ease::InOutSine).OnComplete({this, [this, lump] {
                                                                                                      TipCart(lump);
                                                                                                  }});
}

void MineView::TipCart(Ref<Transform> lump) {
    // Remembered before the jump carries the lump away, since a later round may draw the same one
    // and needs it back in place.
    const Vector3 seat = lump->LocalPosition();
    Tweens::Jump(lump, OrePosition(), TipHeight, TipSeconds).OnComplete({this, [this, lump, seat] {
                                                                             lump->SetLocalPosition(seat);
                                                                             lump->GetGameObject().SetActive(false);
                                                                             // Delivery comes before the ride back, so the ore
                                                                             // does not wait for the cart to be home.
                                                                             _onDelivered();
                                                                             ReturnCart();
                                                                         }});
}

void MineView::ReturnCart() {
    // The cart is home 1.5 + 0.5 + 1.5 = 3.5 seconds after the round began.
    Tweens::LocalMoveZ(cartTransform, _cartStart.z, RideSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, [this] { TransformExtensions::ResetBounce(*cartTransform, Vector3::One); }});
}

} // namespace Corvane::Structures::Smithing
