#pragma once

#include "Engine/Core/Vector3.h"
#include "Scripts/Markers/Marker.h"

namespace Engine {
class SpriteRenderer;
}

namespace Corvane::Markers {

/// A pointer on the water that swings around the player's ship.
class WorldMarker : public Marker {
public:
    Engine::Ref<Engine::Transform> pointer;
    Engine::Ref<Engine::SpriteRenderer> iconSprite;
    Engine::Ref<Engine::GameObject> outline;
    float footprintRadius = 3.0f; ///< World units about its icon that it covers.

    void Show(const Engine::Callback<>& callback = {}) override;
    void Hide() override;
    void SetIcon(Engine::Sprite sprite) override;

    virtual void PointTo(Engine::Vector3 playerWorldPos, Engine::Vector3 targetWorldPos);
    /// This kind shows its emphasis by the outline alone.
    virtual void SetScale(float /*scale*/) {}
    virtual void EnableOutline(bool enabled);
};

} // namespace Corvane::Markers
