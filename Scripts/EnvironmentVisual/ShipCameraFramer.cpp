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
/// Each pass widens the lens by what the last one left over the top; the third is within a pixel.
constexpr int FitPasses = 4;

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
    _outline = shipMarkers;
    for (size_t index = 0; index < boundsPos.size(); ++index) {
        boundsPos[index]->SetLocalPosition(shipMarkers.at(index)->LocalPosition());
    }
    Frame();
}

void ShipCameraFramer::SetBoundsTwean(const Markers& shipMarkers) {
    _markersTween.Kill();
    _outline = shipMarkers;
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
    if (!lowestMiddle) {
        return;
    }
    // Lifting the ship on a squat screen would push its mastheads off the top, so the lens widens until they fit.
    const float lowestHeight = lowestMiddle->ScreenRect().Center().y;
    const float screenTop = static_cast<float>(Screen::Height());
    for (int pass = 0; pass < FitPasses; ++pass) {
        RaiseOnScreen(box.Center(), lowestHeight);
        const float middle = targetCamera->WorldToScreenPoint(box.Center()).y;
        const float top = HighestMasthead();
        if (top <= screenTop || middle >= screenTop || top <= middle) {
            return;
        }
        const float halfTangent = std::tan(0.5f * targetCamera->fieldOfView * Math::Deg2Rad);
        targetCamera->fieldOfView =
            2.0f * std::atan(halfTangent * (top - middle) / (screenTop - middle)) * Math::Rad2Deg;
        targetCamera->GetTransform().LookAt(box.Center() + Vector3::Down * AimBelowCenter);
    }
    RaiseOnScreen(box.Center(), lowestHeight);
}

float ShipCameraFramer::HighestMasthead() const {
    float highest = -Math::Infinity;
    if (_outline.size() < 2 || !_outline[0] || !_outline[1] || !_outline[0]->Parent()) {
        return highest;
    }
    // The top face of the ship's outline, which the two markers span in the ship's own space.
    const Transform& ship = *_outline[0]->Parent();
    const Vector3 low = _outline[0]->LocalPosition();
    const Vector3 high = _outline[1]->LocalPosition();
    for (const float x : {low.x, high.x}) {
        for (const float z : {low.z, high.z}) {
            highest = std::max(highest, targetCamera->WorldToScreenPoint(ship.TransformPoint({x, high.y, z})).y);
        }
    }
    return highest;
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
