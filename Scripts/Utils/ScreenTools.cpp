/*
 * Converts points between world, screen and canvas space through a camera. The way from world to
 * canvas goes through screen pixels.
 */
#include "Scripts/Utils/ScreenTools.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/RectTransform.h"

namespace Utils::ScreenTools {

using namespace Engine;

// A designed width of 1920 on a screen of 1000 by 500 gives 1920 by 960.
Vector2 AdaptedScreenSize(Vector2 designedSize) {
    return {designedSize.x,
            designedSize.x / static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height())};
}

Vector3 CanvasToWorldPosition(const Camera& camera, Vector2 canvasPosition, const RectTransform& canvasRectTransform,
                              float distanceFromCamera) {
    const Vector2 size = canvasRectTransform.Size();
    // Canvas positions count from the centre, viewport ones from a corner: on a canvas 800 wide, x
    // = 200 gives 0.75.
    return camera.ViewportToWorldPoint(
        {canvasPosition.x / size.x + 0.5f, canvasPosition.y / size.y + 0.5f, distanceFromCamera});
}

Vector2 WorldToScreenPointProjected(const Camera& camera, Vector3 worldPosition) {
    constexpr float justInFront = 1.01f;
    const Transform& eye = camera.GetTransform();
    const float depth = Vector3::Dot(eye.Forward(), worldPosition - eye.Position());
    if (depth <= 0.0f) {
        // At depth -10 the point moves 10.1 forward, to depth 0.1. Moving it by the bare depth
        // would leave it in the camera's plane, where the projection divides by zero.
        worldPosition -= eye.Forward() * (depth * justInFront);
    }
    return camera.WorldToScreenPoint(worldPosition).XY();
}

Vector2 WorldToCanvasPosition(const Camera& camera, Vector3 worldPosition, const RectTransform& canvasRectTransform) {
    return canvasRectTransform.ScreenToLocal(WorldToScreenPointProjected(camera, worldPosition));
}

} // namespace Utils::ScreenTools
