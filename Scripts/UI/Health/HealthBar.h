#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {
class Image;
}

namespace Corvane::UI::Health {

/// A bar of hit points, with a badge for armour.
class HealthBar : public Engine::Widget {
public:
    Engine::Ref<Engine::Image> barFiller;
    Engine::Ref<Engine::GameObject> shieldGO;

    void UpdateBar(float fillAmount);
    void EnableShield(bool isEnabled = true) { shieldGO->SetActive(isEnabled); }
    void BounceShield();
};

} // namespace Corvane::UI::Health
