/*
 * Records where the object has been and draws it as an open ribbon whose u is age divided by
 * lifetime. Advance, run in the Effects phase, drops and adds points, oldest first; Submit only
 * reads them.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Scene/Runtime.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    Runtime::On(FramePhase::Effects).Add(this, &TrailRenderer::Advance);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Runtime::On(FramePhase::Effects).Remove(this, &TrailRenderer::Advance);
    Clear();
}

float TrailRenderer::AgeOf(const Point& point) const {
    return static_cast<float>(Time::PreciseGameTime() - point.birth);
}

void TrailRenderer::Advance() {
    // One point that is too old stays for as long as a live one follows it: the tail slides between the two.
    const auto firstLive = std::ranges::find_if(_points, [this](const Point& point) { return AgeOf(point) < time; });
    if (firstLive == _points.end()) {
        Clear();
    } else if (firstLive != _points.begin()) {
        // With a time of 3 and ages 5, 4 and 2, only the 5 goes.
        _points.erase(_points.begin(), firstLive - 1);
    }

    const Vector3 position = GetTransform().Position();
    if (isEmitting && (_points.empty() || Vector3::Distance(_points.back().position, position) >= minVertexDistance)) {
        _points.push_back({position, Time::PreciseGameTime()});
    }
}

void TrailRenderer::Submit(DrawList& list) {
    // This also guards the division by time below.
    if (_points.empty() || time <= 0.0f) {
        return;
    }
    std::vector<Knot>& knots = BeginKnots();
    // Joins the band to the object, which may have moved less than minVertexDistance since the
    // last point.
    if (isEmitting && GetTransform().Position() != _points.back().position) {
        knots.push_back({GetTransform().Position(), 0.0f});
    }
    // Newest first, so that u rises from the head.
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) {
        const float u = AgeOf(*point) / time;
        if (u < 1.0f) {
            knots.push_back({point->position, u});
        } else if (!knots.empty() && knots.back().u < 1.0f) {
            const Knot newer = knots.back();
            // Cuts the tail at exactly u = 1: between 0.8 and 1.2 it ends halfway.
            knots.push_back(
                {Vector3::Lerp(newer.position, point->position, Math::InverseLerp(newer.u, u, 1.0f)), 1.0f});
        }
    }
    SubmitKnots(list, knots, false);
}

} // namespace Engine
