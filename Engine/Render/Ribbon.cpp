/*
 * Widens a list of knots into one strip of paired corners. A caller takes the emptied list from
 * BeginKnots, fills it and hands it to SubmitKnots. Both the knots and the corners live in reused
 * scratch memory, so one ribbon must submit before the next begins.
 */
#include "Engine/Render/Ribbon.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

namespace {

struct RibbonScratch {
    std::vector<BatchVertex> corners;
};

} // namespace

std::vector<Ribbon::Knot>& Ribbon::BeginKnots() {
    auto& knots = PerRun<std::vector<Knot>>();
    knots.clear();
    return knots;
}

void Ribbon::SubmitKnots(DrawList& list, std::span<const Knot> knots, bool isClosed) const {
    if (knots.size() < 2) {
        return;
    }
    std::vector<BatchVertex>& corners = PerRun<RibbonScratch>().corners;
    corners.clear();

    // A closed band ends with its first knot again, so the neighbours across the seam lie one further in.
    const size_t last = knots.size() - 1;
    float distance = 0.0f;
    for (size_t index = 0; index <= last; ++index) {
        const auto [position, u] = knots[index];
        // In a closed band of four knots, knot 3 repeats knot 0, so index 0 looks back to knot 2
        // and index 3 looks on to knot 1.
        const Vector3 before = knots[index > 0 ? index - 1 : (isClosed ? last - 1 : 0)].position;
        const Vector3 after = knots[index < last ? index + 1 : (isClosed ? 1 : last)].position;
        const Vector3 tangent = (position - before).Normalized() + (after - position).Normalized();
        const Vector3 normal = facing == Facing::Up ? Vector3::Up : list.View().position - position;
        const Vector3 toRight =
            Vector3::Cross(normal, tangent).Normalized() * (0.5f * width * widthAlongLength.Evaluate(u));
        const Color32 tint = Color32::From(color * colorAlongLength.Evaluate(u));
        // For index 0 of a closed band, before lies across the seam; counting it would start the
        // distance above 0.
        distance += index > 0 ? Vector3::Distance(before, position) : 0.0f;
        corners.push_back({position - toRight, tint, {u, 1.0f}, {distance}});
        corners.push_back({position + toRight, tint, {u, 0.0f}, {distance}});
    }
    list.AddStrip(Style(sprite.GetTexture().get()), corners);
}

} // namespace Engine
