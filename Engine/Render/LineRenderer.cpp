/*
 * Turns the points into knots in world space, each with its share of the whole length as u, and
 * hands them to Ribbon's SubmitKnots.
 */
#include "Engine/Render/LineRenderer.h"

namespace Engine {

void LineRenderer::Submit(DrawList& list) {
    const bool isClosed = loops && positions.size() > 2;
    std::vector<Knot>& knots = BeginKnots();
    float length = 0.0f;
    for (size_t index = 0; index < positions.size() + (isClosed ? 1 : 0); ++index) {
        const Vector3 given = positions[index % positions.size()];
        const Vector3 position = usesWorldSpace ? given : GetTransform().TransformPoint(given);
        length += knots.empty() ? 0.0f : Vector3::Distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Lengths 0, 3 and 4 become u of 0, 0.75 and 1.
    for (Knot& knot : knots) {
        knot.u = Math::InverseLerp(0.0f, length, knot.u);
    }
    SubmitKnots(list, knots, isClosed);
}

} // namespace Engine
