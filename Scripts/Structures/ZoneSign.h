#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Structures/ZoneVisit.h"

namespace Engine {
class SpriteRenderer;
}

namespace Corvane::Structures {

/// The picture on the water of a zone, which fades while the player's ship lies over it in the zone, so that it is
/// never drawn on the ship.
class ZoneSign final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> sign;
    float fadeSeconds = 0.3f;

private:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;
    void FadeTo(float alpha, float seconds);

    ZoneVisit _visit;
    float _alpha = 1.0f; ///< Of the sign's own colour.
};

} // namespace Corvane::Structures
