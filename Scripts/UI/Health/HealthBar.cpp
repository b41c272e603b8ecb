/*
 * Passes the fill on to the bar's image as given, with no clamping here, and bounces the armour
 * badge using 1.2 times unit scale.
 */
#include "Scripts/UI/Health/HealthBar.h"

#include "Engine/UI/Image.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Corvane::UI::Health {

using namespace Engine;

void HealthBar::UpdateBar(float fillAmount) {
    barFiller->SetFillAmount(fillAmount);
}

void HealthBar::BounceShield() {
    constexpr float BounceScale = 1.2f;
    TransformExtensions::Bounce(shieldGO->GetTransform(), Vector3::One, Vector3::One * BounceScale);
}

} // namespace Corvane::UI::Health
