/*
 * Keeps a pooled icon in step with one effect, from Init until OnDespawn lets go of it.
 */
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/StatusEffects/ITemporaryEffect.h"

namespace Corvane::UI::StatusEffects {

using namespace Engine;

void StatusEffectCooldown::Init(std::shared_ptr<const ITemporaryEffect> effect) {
    _effect = std::move(effect);
    image->SetSprite(_effect->Icon());
    imageBack->SetSprite(_effect->Icon());
    imageBackColor->SetColor(_effect->TintColor());
    // Sets the fill and the count at once, so a reused icon doesn't start with those of its last
    // effect.
    Update();
}

void StatusEffectCooldown::OnDespawn() {
    // Stops the idle icon from keeping the effect alive, and makes Update do nothing until the
    // next Init.
    _effect = nullptr;
    PoolableObject::OnDespawn();
}

void StatusEffectCooldown::Update() {
    if (_effect == nullptr) {
        return;
    }
    image->SetFillAmount(_effect->NormalizedRemaining());
    if (stackText) {
        const int count = _effect->StackCount();
        stackText->GetGameObject().SetActive(count > 1);
        stackText->SetText(std::to_string(count));
    }
}

} // namespace Corvane::UI::StatusEffects
