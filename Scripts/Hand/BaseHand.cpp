/*
 * Switches two sprites in opposition to show a pose, so hiding both takes Disable, and the next
 * ToggleSprite shows one again.
 */
#include "Scripts/Hand/BaseHand.h"

#include "Engine/Render/Animator.h"

namespace Hand {

using namespace Engine;

void BaseHand::ToggleSprite(bool up) const {
    fingerUpSprite->SetActive(up);
    fingerDownSprite->SetActive(!up);
}

void BaseHand::Disable() const {
    fingerUpSprite->SetActive(false);
    fingerDownSprite->SetActive(false);
}

void BaseHand::EnableAnimator() const {
    animator->SetEnabled(true);
}

} // namespace Hand
