#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Matrix4.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <span>

namespace Engine {

class Texture;

/// Looks along its object's +z. Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are
/// pixels, and the z of both is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    enum class Clear { SolidColor, DepthOnly };

    struct ViewRay {
        Vector3 origin;
        Vector3 direction;
    };

    bool isOrthographic = false;
    float fieldOfView = 60.0f;     ///< Vertical, in degrees.
    float orthographicSize = 5.0f; ///< Half the height of the view.
    float nearClip = 1.0f;
    float farClip = 1000.0f;
    LayerMask cullingMask = LayerMask::All();
    Clear clear = Clear::SolidColor;
    Color backgroundColor = Color::Black;
    bool drawsShadows = true;

    /// Cameras with a target draw first, then the others; among each, lower orders first.
    int order = 0;

    /// From Texture::CreateTarget. Without one it draws on the screen.
    std::shared_ptr<Texture> targetTexture;

    /// Moves the picture, but not the conversions below: a shake never changes what the rules see.
    Vector3 shakeOffset;

    /// The enabled camera of the lowest order that draws on the screen; empty when there is none.
    static Ref<Camera> Main();

    /// The enabled ones, in the order they were enabled.
    static std::span<Camera* const> All();

    Vector2Int PixelSize() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    ViewRay ViewportPointToRay(Vector2 point) const;
    ViewRay ScreenPointToRay(Vector2 point) const;

    /// From the world to clip space, shake included.
    Matrix4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at this distance.
    Vector2 HalfExtents(float distance) const;
    Vector2 ScreenToViewport(Vector2 point) const;
};

} // namespace Engine
