#include "Tools/Art/Land/LandColliders.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Land/IslandShape.h"

#include <algorithm>

using Engine::Rect;

namespace Art {

namespace {

constexpr float ColliderDepth = 4.0f;
constexpr float BeachColliderHeight = 4.0f; // Enough to stop any hull; shot may fly over.
constexpr float WaterTolerance = 3.0f;      // How far from the shore a collider may reach.
constexpr float SmallestPiece = 8.0f;
constexpr float SampleSpacing = 1.5f;
constexpr std::string_view ColliderPrefix = "Collider_";

/// Anticlockwise. Corners that add less than a sliver of area are left out.
std::vector<Vector2> ConvexOutline(std::vector<Vector2> points) {
    constexpr float Sliver = 0.01f;
    std::ranges::sort(points, {}, [](Vector2 point) { return std::pair(point.x, point.y); });
    std::vector<Vector2> outline;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = outline.size();
        for (const Vector2 point : points) {
            while (outline.size() >= start + 2) {
                const Vector2 last = outline.back() - outline[outline.size() - 2];
                const Vector2 next = point - outline.back();
                if (last.x * next.y - last.y * next.x > Sliver) {
                    break;
                }
                outline.pop_back();
            }
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

std::vector<Vector2> SampleLand(const Field& land, Rect area) {
    const int columns = Math::CeilToInt(area.width / SampleSpacing);
    const int rows = Math::CeilToInt(area.height / SampleSpacing);
    const Vector2 step{area.width / static_cast<float>(columns), area.height / static_cast<float>(rows)};
    std::vector<Vector2> samples;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 point = area.Min() + step * Vector2{static_cast<float>(column), static_cast<float>(row)};
            if (land(point) > 0.0f) {
                samples.push_back(point);
            }
        }
    }
    return samples;
}

bool IsNearLand(const Field& land, Vector2 point) {
    static const Shapes::Points around = Shapes::Circle(WaterTolerance, 8);
    return land(point) > 0.0f ||
           std::ranges::any_of(around, [&](Vector3 step) { return land(point + step.XZ()) > 0.0f; });
}

bool BridgesWater(const Field& land, const std::vector<Vector2>& outline) {
    for (size_t corner = 0; corner < outline.size(); ++corner) {
        const Vector2 next = outline[(corner + 1) % outline.size()];
        for (Vector2 point = outline[corner]; point != next; point = Vector2::MoveTowards(point, next, SampleSpacing)) {
            if (!IsNearLand(land, point)) {
                return true;
            }
        }
    }
    return false;
}

/// Halves the area until the land in each part is near enough to convex.
void Cover(Node& model, const Field& land, Rect area, float height) {
    const std::vector<Vector2> outline = ConvexOutline(SampleLand(land, area));
    if (std::max(area.width, area.height) < SmallestPiece || !BridgesWater(land, outline)) {
        AddCollider(model, outline, height);
        return;
    }
    const Vector2 half = area.width > area.height ? Vector2{area.width * 0.5f, 0} : Vector2{0, area.height * 0.5f};
    Cover(model, land, Rect::FromMinMax(area.Min(), area.Max() - half), height);
    Cover(model, land, Rect::FromMinMax(area.Min() + half, area.Max()), height);
}

} // namespace

void AddCollider(Node& model, std::vector<Vector2> points, float height) {
    const std::vector<Vector2> outline = ConvexOutline(std::move(points));
    if (outline.size() < 3) {
        return;
    }
    const auto index =
        std::ranges::count_if(model.children, [](const Node& child) { return child.name.starts_with(ColliderPrefix); });
    model.Add(std::string(ColliderPrefix) + std::to_string(index),
              Shapes::Extrusion(outline, height + ColliderDepth, Color::Gray).Moved(0, -ColliderDepth, 0));
}

void AddBoxCollider(Node& model, Vector2 corner, Vector2 oppositeCorner, float height) {
    AddCollider(model, {corner, {corner.x, oppositeCorner.y}, oppositeCorner, {oppositeCorner.x, corner.y}}, height);
}

void AddRoundCollider(Node& model, Vector2 center, float radius, float height) {
    std::vector<Vector2> rim;
    for (const Vector3 point : Shapes::Circle(radius, 12)) {
        rim.push_back(center + point.XZ());
    }
    AddCollider(model, rim, height);
}

void AddColliders(Node& model, const IslandShape& shape) {
    Cover(
        model, [&](Vector2 point) { return shape.Inland(point); }, shape.Extent(), BeachColliderHeight);
    for (int level = IslandShape::FirstTerrace; level <= shape.TopLevel(); ++level) {
        Cover(
            model, [&](Vector2 point) { return shape.Within(level, point); }, shape.Extent(), shape.Height(level, {}));
    }
}

} // namespace Art
