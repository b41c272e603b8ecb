#include "Engine/Render/Backend/ShadowView.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Projection.h"
#include "Engine/Render/Sun.h"

namespace Engine {

namespace {

constexpr float LowestReceiver = ShadowView::LowestReceiver;
constexpr float HighestReceiver = ShadowView::HighestReceiver;

/// How far towards the sun something out of view may stand and still cast into it.
constexpr float CasterReach = 150.0f;

constexpr float Margin = 1.06f; ///< Shaders fade shadows out at the edge of the map.
constexpr float GrowthStep = 1.12f;

/// Around the stretches of the view's four edges that lie between those heights, in the sun's space.
Bounds ReceiverBounds(const Camera& camera, float reach, Quaternion toSunSpace) {
    Bounds bounds{Vector3::One * Math::Infinity, Vector3::One * -Math::Infinity};
    for (const Vector2 corner : {Vector2::Zero, Vector2::Right, Vector2::Up, Vector2::One}) {
        const Vector3 nearEnd = camera.ViewportToWorldPoint(Vector3::FromXY(corner, camera.nearClip));
        const Vector3 farEnd = camera.ViewportToWorldPoint(Vector3::FromXY(corner, reach));
        const bool descends = farEnd.y < nearEnd.y;
        for (const auto& [height, otherwise] :
             {std::pair(HighestReceiver, nearEnd), std::pair(LowestReceiver, farEnd)}) {
            const Vector3 point =
                descends ? Vector3::Lerp(nearEnd, farEnd, Math::InverseLerp(nearEnd.y, farEnd.y, height)) : otherwise;
            bounds.Encapsulate(toSunSpace * point.WithY(Math::Clamp(point.y, LowestReceiver, HighestReceiver)));
        }
    }
    return bounds;
}

float RoundUpToStep(float size) {
    return std::pow(GrowthStep, std::ceil(std::log(std::max(size * Margin, 1.0f)) / std::log(GrowthStep)));
}

} // namespace

ShadowView ShadowView::Fit(const Camera& camera, const Sun& sun, int mapSize) {
    // The map is turned to lie along the view, which wastes the least of it.
    const Vector3 ahead = (camera.GetTransform().Forward() + camera.GetTransform().Up()).Horizontal();
    const Quaternion rotation = Quaternion::LookRotation(sun.GetTransform().Forward(), ahead);
    const Bounds receivers = ReceiverBounds(camera, std::min(sun.shadowDistance, camera.farClip), rotation.Inverse());
    const Vector2 size{RoundUpToStep(receivers.Size().x), RoundUpToStep(receivers.Size().y)};
    const Vector2 texel = size / static_cast<float>(mapSize);
    const Vector2 center =
        Vector2{Math::Round(receivers.Center().x / texel.x), Math::Round(receivers.Center().y / texel.y)} * texel;
    const Bounds box{Vector3::FromXY(center - size * 0.5f, receivers.min.z - CasterReach),
                     Vector3::FromXY(center + size * 0.5f, receivers.max.z + HighestReceiver)};
    return {Projection::Orthographic(box) * Projection::View(Vector3::Zero, rotation), std::max(texel.x, texel.y)};
}

} // namespace Engine
