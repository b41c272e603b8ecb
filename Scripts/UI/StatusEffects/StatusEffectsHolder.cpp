/*
 * Keeps one pooled icon for each effect, keyed by the shared pointer itself.
 */
#include "Scripts/UI/StatusEffects/StatusEffectsHolder.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"

namespace Corvane::UI::StatusEffects {

using namespace Engine;

void StatusEffectsHolder::AddEffect(const std::shared_ptr<const ITemporaryEffect>& effect) {
    // An effect added again gives its old icon back first; otherwise the map would lose track of
    // it.
    RemoveEffect(effect);
    const Ref<StatusEffectCooldown> icon = uiPool->GetFromPool<StatusEffectCooldown>();
    icon->GetTransform().SetParent(GetTransform());
    icon->GetTransform().SetLocalScale(Vector3::One);
    icon->Init(effect);
    _cooldowns[effect] = icon;
}

void StatusEffectsHolder::RemoveEffect(const std::shared_ptr<const ITemporaryEffect>& effect) {
    // Drops the entry even if its icon is already gone; an unknown effect gives an empty node.
    const auto entry = _cooldowns.extract(effect);
    if (entry && entry.mapped()) {
        uiPool->ReturnToPool(*entry.mapped());
    }
}

} // namespace Corvane::UI::StatusEffects
