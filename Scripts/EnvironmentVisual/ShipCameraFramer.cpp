#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"

#include "Engine/Core/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float TweenSeconds = 0.7f;
constexpr float AimBelowCenter = 2.0f;
constexpr float FitTolerance = 1.0f; ///< Pixels by which a masthead may stand over the headroom and count as under it.

/// The vertical one, in degrees, that just holds the box, its width in the share of the picture's.
float FieldOfViewFor(const Camera& camera, const Bounds& box, float widthShare) {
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
    const float verticalForWidth =
        std::atan(std::tan(horizontal * Math::Deg2Rad) / (camera.Aspect() * widthShare)) * Math::Rad2Deg;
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
    targetCamera->fieldOfView = padding * FieldOfViewFor(*targetCamera, box, widthShare);
    if (!lowestMiddle) {
        return;
    }
    // Lifting the ship on a squat screen would push its mastheads under the panels at the top, so the lens widens
    // until they fit.
    const float lowestHeight = lowestMiddle->ScreenRect().Center().y;
    RaiseOnScreen(box.Center(), lowestHeight);
    FitUnder(box.Center(), lowestHeight, Headroom(ceiling), Math::Infinity);
    // The far slots may cover the mastheads only where clearing them would draw the ship too small.
    FitUnder(box.Center(), lowestHeight, Headroom(slotsCeiling), targetCamera->fieldOfView * slotsWidening);
}

void ShipCameraFramer::FitUnder(Vector3 middle, float lowestHeight, float headroom, float widest) {
    if (HighestMasthead() <= headroom) {
        return;
    }
    Transform& eye = targetCamera->GetTransform();
    const float present = targetCamera->fieldOfView;
    const Quaternion aim = eye.Rotation();
    eye.LookAt(middle + Vector3::Down * AimBelowCenter);
    // Where the middle will be drawn: raised, or where it stands if that is higher.
    const float middleHeight = std::max(lowestHeight, targetCamera->WorldToScreenPoint(middle).y);
    targetCamera->fieldOfView = std::clamp(FieldOfViewToFit(middle, middleHeight, headroom), present, widest);
    RaiseOnScreen(middle, lowestHeight);
    if (widest < Math::Infinity && HighestMasthead() > headroom + FitTolerance) {
        // Widened only part of the way, the ship would be drawn smaller and still be covered.
        eye.SetRotation(aim);
        targetCamera->fieldOfView = present;
    }
}

float ShipCameraFramer::FieldOfViewToFit(Vector3 middle, float middleHeight, float topHeight) const {
    // In tangents: a of the mastheads' angle above the middle, m and t of the heights on the screen over the lens's
    // half tangent T, as a pinhole draws them.
    const float halfHeight = 0.5f * static_cast<float>(Screen::Height());
    const float halfTangent = std::tan(0.5f * targetCamera->fieldOfView * Math::Deg2Rad);
    const auto angleOf = [&](float height) { return std::atan((height - halfHeight) / halfHeight * halfTangent); };
    const float a = std::tan(angleOf(HighestMasthead()) - angleOf(targetCamera->WorldToScreenPoint(middle).y));
    const float m = (middleHeight - halfHeight) / halfHeight;
    const float t = (topHeight - halfHeight) / halfHeight;
    // Tilting by an angle b puts the middle at tan(b) = m T and the mastheads at tan(b + atan a) = t T, which gives
    // a m t T^2 + (m - t) T + a = 0; the smaller root is the narrowest lens.
    const float discriminant = (t - m) * (t - m) - 4.0f * a * a * m * t;
    if (t <= m || a <= 0.0f || discriminant < 0.0f) {
        return targetCamera->fieldOfView;
    }
    const float tangent =
        std::abs(m * t) < 1e-6f ? a / (t - m) : ((t - m) - std::sqrt(discriminant)) / (2.0f * a * m * t);
    return 2.0f * std::atan(tangent) * Math::Rad2Deg;
}

float ShipCameraFramer::HighestMasthead() const {
    float highest = -Math::Infinity;
    if (_outline.size() < 2 || !_outline[0] || !_outline[1] || !_outline[0]->Parent()) {
        return highest;
    }
    // The top face of the ship's outline, which the two markers span in the ship's own space, along the keel, where
    // the masts stand: its corners lie out beyond the yardarms and would draw the ship smaller than it need be.
    const Transform& ship = *_outline[0]->Parent();
    const Vector3 low = _outline[0]->LocalPosition();
    const Vector3 high = _outline[1]->LocalPosition();
    for (const float z : {low.z, high.z}) {
        const Vector3 top{0.5f * (low.x + high.x), high.y, z};
        highest = std::max(highest, targetCamera->WorldToScreenPoint(ship.TransformPoint(top)).y);
    }
    return highest;
}

float ShipCameraFramer::Headroom(const Ref<RectTransform>& under) const {
    const float screenTop = static_cast<float>(Screen::Height());
    if (!under || !under->GetGameObject().IsActiveInHierarchy()) {
        return screenTop;
    }
    return std::min(screenTop, under->ScreenRect().y);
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
