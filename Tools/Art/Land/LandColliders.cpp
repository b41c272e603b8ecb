#include "Tools/Art/Land/LandColliders.h"

#include "Engine/Core/DistanceField.h"
#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Land/IslandShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Engine::ConvexOutline;
using Engine::Rect;
using Engine::SquaredDistances;

namespace Art {

namespace {

constexpr float ColliderDepth = 4.0f;
/// Over the sand and the ground inland of it, which the terraces' own colliders do not cover: above a hull's axis, so
/// that it stops any hull square on, about as high as the ground, and below every gun's muzzle, so that shot flies on
/// over a low shore as it is seen to.
constexpr float BeachColliderHeight = 2.0f;
constexpr float WaterTolerance = 3.0f; // How far from the shore a collider may reach.
constexpr float SmallestPiece = 8.0f;
constexpr float SampleSpacing = 1.5f;
constexpr std::string_view ColliderPrefix = "Collider_";

/// Creeks and notches narrower than twice this are closed: a ship that ran into one bow first could neither turn
/// round in it nor back out, since ships only sail ahead. Twice this is a little less than the first ship's length;
/// much more, and a harbour's basin closes into a corner beside its jetty.
constexpr float TurningRoom = 6.5f;
constexpr float ClosingSpacing = 0.75f;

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

/// The land with every place filled in where a disc of `TurningRoom` that holds it cannot lie wholly at sea.
Field WithoutCreeks(Field land, Rect extent) {
    const float margin = TurningRoom + 2.0f * ClosingSpacing;
    const Vector2 origin = extent.Min() - Vector2{margin, margin};
    const auto columns = static_cast<size_t>(Math::CeilToInt((extent.width + 2.0f * margin) / ClosingSpacing)) + 1;
    const auto rows = static_cast<size_t>(Math::CeilToInt((extent.height + 2.0f * margin) / ClosingSpacing)) + 1;
    std::vector<bool> isLand(columns * rows);
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const Vector2 point =
                origin + Vector2{static_cast<float>(column), static_cast<float>(row)} * ClosingSpacing;
            isLand[row * columns + column] = land(point) > 0.0f;
        }
    }
    const double reach = std::pow(TurningRoom / ClosingSpacing, 2.0);
    const std::vector<float> fromLand = SquaredDistances(isLand, columns, rows);
    std::vector<bool> isOpenSea(isLand.size());
    for (size_t index = 0; index < isOpenSea.size(); ++index) {
        isOpenSea[index] = fromLand[index] > reach;
    }
    const std::vector<float> fromOpenSea = SquaredDistances(isOpenSea, columns, rows);
    std::vector<bool> isFilled(isLand.size());
    for (size_t index = 0; index < isFilled.size(); ++index) {
        isFilled[index] = !isLand[index] && fromOpenSea[index] > reach;
    }

    return [land = std::move(land), isFilled = std::move(isFilled), origin, columns, rows](Vector2 point) {
        const float inland = land(point);
        const Vector2 cell = (point - origin) / ClosingSpacing;
        const int column = Math::RoundToInt(cell.x);
        const int row = Math::RoundToInt(cell.y);
        if (inland > 0.0f || column < 0 || row < 0 || std::cmp_greater_equal(column, columns) ||
            std::cmp_greater_equal(row, rows)) {
            return inland;
        }
        return isFilled[static_cast<size_t>(row) * columns + static_cast<size_t>(column)] ? ClosingSpacing : inland;
    };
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
    const Rect extent = shape.Extent();
    Cover(model, WithoutCreeks([&](Vector2 point) { return shape.Inland(point); }, extent), extent,
          BeachColliderHeight);
    for (int level = IslandShape::FirstTerrace; level <= shape.TopLevel(); ++level) {
        Cover(model, WithoutCreeks([&, level](Vector2 point) { return shape.Within(level, point); }, extent), extent,
              shape.Height(level, {}));
    }
}

} // namespace Art
