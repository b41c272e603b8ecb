#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

constexpr float TweenSeconds = 0.7f;
constexpr float AimBelowCenter = 2.0f;

/// The vertical one, in degrees, that just holds the box.
float FieldOfViewFor(const Camera& camera, const Bounds& box) {
    const Transform& eye = camera.GetTransform();
    float vertical = 0.0f;
    float horizontal = 0.0f;
    for (const float x : {box.min.x, box.max.x}) {
        for (const float y : {box.min.y, box.max.y}) {
            for (const float z : {box.min.z, box.max.z}) {
                const Vector3 direction = (Vector3{x, y, z} - eye.Position()).Normalized();
                vertical =
                    std::max(vertical, Vector3::Angle(eye.Forward(), Vector3::ProjectOnPlane(direction, eye.Right())));
                horizontal =
                    std::max(horizontal, Vector3::Angle(eye.Forward(), Vector3::ProjectOnPlane(direction, eye.Up())));
            }
        }
    }
    const float verticalForWidth = std::atan(std::tan(horizontal * Math::Deg2Rad) / camera.Aspect()) * Math::Rad2Deg;
    return 2.0f * std::max(vertical, verticalForWidth);
}

} // namespace

void ShipCameraFramer::SetBoundsPosInstant(const Markers& shipMarkers) {
    _markersTween.Kill();
    for (size_t index = 0; index < boundsPos.size(); ++index) {
        boundsPos[index]->SetLocalPosition(shipMarkers.at(index)->LocalPosition());
    }
    Frame();
}

void ShipCameraFramer::SetBoundsTwean(const Markers& shipMarkers) {
    _markersTween.Kill();
    _markersTween = Tweens::Sequence(this);
    for (size_t index = 0; index < boundsPos.size(); ++index) {
        _markersTween.Join(Tweens::LocalMove(boundsPos[index], shipMarkers.at(index)->LocalPosition(), TweenSeconds));
    }
}

void ShipCameraFramer::Frame() {
    Bounds box = Bounds::FromCenter(boundsPos.at(0)->Position(), Vector3::Zero);
    for (const Ref<Transform>& marker : boundsPos) {
        box.Encapsulate(marker->Position());
    }
    targetCamera->GetTransform().LookAt(box.Center() + Vector3::Down * AimBelowCenter);
    targetCamera->fieldOfView = padding * FieldOfViewFor(*targetCamera, box);
    if (lowestMiddle) {
        RaiseOnScreen(box.Center(), lowestMiddle->ScreenRect().Center().y);
    }
}

void ShipCameraFramer::RaiseOnScreen(Vector3 point, float lowestHeight) {
    const float drawnHeight = targetCamera->WorldToScreenPoint(point).y;
    const float halfHeight = 0.5f * static_cast<float>(Screen::Height());
    if (drawnHeight >= lowestHeight || halfHeight <= 0.0f) {
        return;
    }
    // Angles above the axis of a point drawn at a height, by the pinhole's tangent law.
    const float halfTangent = std::tan(0.5f * targetCamera->fieldOfView * Math::Deg2Rad);
    const auto angleAt = [&](float height) {
        return std::atan((height - halfHeight) / halfHeight * halfTangent) * Math::Rad2Deg;
    };
    Transform& eye = targetCamera->GetTransform();
    const float tilt = angleAt(lowestHeight) - angleAt(drawnHeight);
    eye.SetRotation(Quaternion::AngleAxis(tilt, eye.Right()) * eye.Rotation());
}
