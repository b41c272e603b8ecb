#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Corvane::Ship::Components {

/// Dyes a ship's sails, sets them while it is steered, and fills them as the wind comes astern.
class SailsVisualizer final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> sails;
    /// The yards and the canvas furled on them, which are drawn in towards the keel while the sails are held furled:
    /// two ships lashed side by side would otherwise run their yards through each other's masts.
    std::vector<Engine::Ref<Engine::Transform>> drawnIn;
    float drawnInSpan = 0.35f; ///< Of their spread athwartships, while drawn in.

    /// Also readies the ShipDamageVisualizer on its object.
    void InitSetSailColor(Engine::Color color);
    /// inwindDot is the dot product of the heading and the wind.
    void ApplyMovement(bool hasInput, float inwindDot);
    /// How full the sails are, 0 to 1.
    float GetWindStrengthPropValue() const { return Engine::Math::Clamp01(_windDot + 0.5f); }
    /// While held, the sails stay furled however the ship is steered: hulls lashed together in a boarding would
    /// otherwise spread their canvas through each other's rigging.
    void HoldFurled(bool isHeld);

private:
    void OnDisable() override; // A pooled hull starts its next life free.
    void DrawIn(bool isDrawnIn);

    std::shared_ptr<Engine::Material> _sailMaterial; ///< Null until the sails have a colour.
    Engine::Tween _upSailsTween;
    std::vector<Engine::Tween> _drawInTweens;
    float _windDot = 0.0f;
    bool _moving = false;
    bool _isHeldFurled = false;
};

} // namespace Corvane::Ship::Components
