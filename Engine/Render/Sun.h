#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The one light, which shines along its object's +z. A scene without one is lit by a default sun without shadows.
/// Fog is set by the global shader values "_FogColor", "_FogMinDistance" and "_FogScale".
class Sun final : public Component {
public:
    struct Light {
        Color color{1.0f, 0.96f, 0.86f};
        Color skyColor{0.62f, 0.70f, 0.84f};    ///< The ambient light on what faces up.
        Color groundColor{0.46f, 0.50f, 0.56f}; ///< And on what faces down.
    };

    Light light;
    float shadowStrength = 0.75f;  ///< 0 draws no shadows at all.
    float shadowDistance = 300.0f; ///< From the camera. The shorter, the sharper.

    /// The one enabled last; empty when there is none.
    static Ref<Sun> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
