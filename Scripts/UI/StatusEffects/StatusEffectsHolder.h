#pragma once

#include "Engine/Scene/Component.h"

#include <unordered_map>

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::UI::StatusEffects {

class ITemporaryEffect;
class StatusEffectCooldown;

/// The HUD's strip of the effects that the player is under.
class StatusEffectsHolder final : public Engine::Component {
public:
    PoolingSystem::PoolController* uiPool = nullptr;

    void AddEffect(const std::shared_ptr<const ITemporaryEffect>& effect);
    void RemoveEffect(const std::shared_ptr<const ITemporaryEffect>& effect);

private:
    std::unordered_map<std::shared_ptr<const ITemporaryEffect>, Engine::Ref<StatusEffectCooldown>> _cooldowns;
};

} // namespace Corvane::UI::StatusEffects
