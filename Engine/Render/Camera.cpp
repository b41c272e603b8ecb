/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen points. Both
 * directions rest on HalfExtents, the half size of the view at a depth, and on the transform
 * alone. ViewProjection uses the same extents at distance 1 but adds shakeOffset to the position,
 * so the drawn picture can sway while the conversions hold still.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Projection.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Screen.h"

namespace Engine {

namespace {

struct EnabledCameras {
    std::vector<Camera*> all;
};

} // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // The strict comparison lets the camera enabled first win among equal orders.
        if (!camera->targetTexture && (main == nullptr || camera->order < main->order)) {
            main = camera;
        }
    }
    return main;
}

std::span<Camera* const> Camera::All() {
    return PerRun<EnabledCameras>().all;
}
void Camera::OnEnable() {
    PerRun<EnabledCameras>().all.push_back(this);
}
void Camera::OnDisable() {
    std::erase(PerRun<EnabledCameras>().all, this);
}

Vector2Int Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2Int size = PixelSize();
    // Sides below 1 count as 1, so an empty window or target still gives a finite ratio.
    return static_cast<float>(std::max(size.x, 1)) / static_cast<float>(std::max(size.y, 1));
}

Vector2 Camera::HalfExtents(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic
    // view ignores the distance.
    const float height = isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Math::Deg2Rad);
    return {height * Aspect(), height};
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    const Vector2Int size = PixelSize();
    return {point.x / static_cast<float>(size.x), point.y / static_cast<float>(size.y)};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // A point level with the camera would divide by zero in perspective. Behind it the extents
    // turn negative, which mirrors x and y; the returned z is still the true depth.
    const Vector2 half = HalfExtents(local.z != 0.0f ? local.z : Math::MinLength);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector2Int size = PixelSize();
    return WorldToViewportPoint(point) * Vector3{static_cast<float>(size.x), static_cast<float>(size.y), 1.0f};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Takes 0 to 1 into -1 to 1: an x of 0.75 becomes 0.5, half way from the centre to the right
    // edge.
    const Vector2 across = (point.XY() * 2.0f - Vector2::One) * HalfExtents(point.z);
    return GetTransform().Position() + GetTransform().TransformDirection(Vector3::FromXY(across, point.z));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(Vector3::FromXY(ScreenToViewport(point.XY()), point.z));
}

Camera::ViewRay Camera::ViewportPointToRay(Vector2 point) const {
    // Orthographic rays are parallel and differ in origin. In perspective the extents at depth 0
    // are zero, so the rays all start at the camera and differ in direction.
    const Vector2 spread = isOrthographic ? Vector2::Zero : (point * 2.0f - Vector2::One) * HalfExtents(1.0f);
    return {ViewportToWorldPoint(Vector3::FromXY(point, 0.0f)),
            GetTransform().TransformDirection(Vector3::FromXY(spread, 1.0f).Normalized())};
}

Camera::ViewRay Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewport(point));
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 half = HalfExtents(1.0f);
    const Matrix4 projection =
        isOrthographic ? Projection::Orthographic({Vector3::FromXY(-half, nearClip), Vector3::FromXY(half, farClip)})
                       : Projection::Perspective(half, nearClip, farClip);
    return projection * Projection::View(GetTransform().Position() + shakeOffset, GetTransform().Rotation());
}

} // namespace Engine
