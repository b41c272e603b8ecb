/*
 * Fades a sprite out when the first of the player's colliders enters, and back to its starting
 * alpha when the last one leaves. Both directions go through FadeTo, while ZoneVisit decides which
 * crossings count.
 */
#include "Scripts/Structures/ZoneSign.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Units/Player/PlayerController.h"

namespace Corvane::Structures {

using namespace Engine;
using Units::Player::PlayerController;

void ZoneSign::Awake() {
    _alpha = sign->color.a;
}

void ZoneSign::OnTriggerEnter(Collider& other) {
    if (other.GetComponentInParent<PlayerController>() && _visit.Enter(other)) {
        FadeTo(0.0f, fadeSeconds);
    }
}

void ZoneSign::OnTriggerExit(Collider& other) {
    if (other.GetComponentInParent<PlayerController>() && _visit.Exit(other)) {
        FadeTo(_alpha, fadeSeconds);
    }
}

void ZoneSign::OnDisable() {
    // A pooled camp comes back with its sign to be seen, and no ship inside.
    _visit = {};
    FadeTo(_alpha, 0.0f);
}

void ZoneSign::FadeTo(float alpha, float seconds) {
    // Two fades must not write the same alpha, so a running one ends first. The new one sets out
    // from the alpha reached so far.
    Tweens::Kill(this);
    const Ref<SpriteRenderer> picture = sign;
    // OnDisable passes zero, which restores the sign at once and leaves no tween running.
    if (seconds <= 0.0f) {
        picture->color.a = alpha;
        return;
    }
    Tweens::Value(
        this, [picture] { return picture->color.a; }, [picture](float value) { picture->color.a = value; }, alpha,
        seconds);
}

} // namespace Corvane::Structures
