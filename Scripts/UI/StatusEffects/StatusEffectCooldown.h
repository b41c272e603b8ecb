#pragma once

#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Corvane::UI::StatusEffects {

class ITemporaryEffect;

/// The icon of one effect, which drains as its time runs out.
class StatusEffectCooldown final : public PoolingSystem::PoolableObject {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> imageBack;
    Engine::Ref<Engine::Image> imageBackColor;
    Engine::Ref<Engine::Text> stackText; ///< May be absent.

    void Init(std::shared_ptr<const ITemporaryEffect> effect);
    void OnDespawn() override;

private:
    void Update() override;

    std::shared_ptr<const ITemporaryEffect> _effect;
};

} // namespace Corvane::UI::StatusEffects
