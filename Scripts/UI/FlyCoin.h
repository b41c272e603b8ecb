#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Engine {
class Image;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::UI {

/// One icon on its arc across the screen. It flies in unscaled time, and goes back to its pool when it lands.
class FlyCoin final : public PoolingSystem::PoolableObject {
public:
    static constexpr std::string_view TweenId = "FlyCoin";

    PoolingSystem::PoolController* uiPool = nullptr;
    Engine::Ref<Engine::Image> image;
    float flyDuration = 0.4f; ///< Seconds.
    float yOffsetMin = 60.0f; ///< The range of the arc's depth, in canvas units.
    float yOffsetMax = 130.0f;
    float spawnSpread = 20.0f; ///< Canvas units.

    /// Between two screen points. The arc sags, unless it is reversed.
    void Play(Engine::Vector3 from, Engine::Vector3 to, Engine::Sprite sprite, const Engine::Callback<>& onArrive,
              bool reverseArc);
    void OnDespawn() override;

private:
    void Land();

    Engine::Callback<> _onArrive;
};

} // namespace Corvane::UI
