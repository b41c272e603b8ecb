/*
 * Loads the settings of the navigation grid, offers a template that builds the grid, and marks
 * land as an obstacle for it. Each land collider gets a wider twin on the hazard layer, so that
 * ships keep the shore margin from the coast.
 */
#include "Content/Enemies/NavigationCatalogue.h"

#include "Engine/Core/JsonReader.h"
#include "Engine/Physics/ConvexCollider.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Items/StaticGridItem.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Navigation;

namespace {

/// The same shape, wider by the margin all round. Only the grid's rays meet it.
void AddShallows(const ConvexCollider& land, float margin) {
    // Starts from a real point, as a box begun at the origin would wrongly take the origin in. The
    // land needs at least one point.
    Bounds extent{land.points.at(0), land.points.at(0)};
    for (const Vector3 point : land.points) {
        extent.Encapsulate(point);
    }
    GameObject& object = land.GetGameObject().CreateChild("Shallows");
    object.SetLayer(Corvane::Layers::Hazard);
    auto& shallows = object.AddComponent<ConvexCollider>();
    shallows.center = land.center;
    for (const Vector3 point : land.points) {
        // Pushes each point outwards from the middle and keeps its height. With a margin of 2, a
        // point at (3, 2, 4) from the centre has the direction (0.6, 0, 0.8) and moves to (4.2, 2,
        // 5.6).
        shallows.points.push_back(point + (point - extent.Center()).Horizontal().Normalized() * margin);
    }
}

} // namespace

NavigationCatalogue::NavigationCatalogue() {
    const JsonReader data = JsonReader::Load("Data/Navigation.json");
    config.name = "NavigationConfig";
    config.size = {data.Get<int>("minCells"), data.Get<int>("minCells")};
    data.Read("cellSize", config.cellSize);
    data.Read("raycastHeight", config.raycastHeight);
    data.Read("raycastDepth", config.raycastDepth);
    data.Read("shoreMargin", shoreMargin);
    config.targetMask = Corvane::Layers::Unnavigable;
    if (config.cellSize < 1.0f) {
        data["cellSize"].Fail("expected at least 1");
    }

    grid = {"NavigationGrid", [this](GameObject& object) -> Grid::NavigationGrid& {
                auto& built = object.AddComponent<Grid::NavigationGrid>();
                // The grid points at this catalogue's config, so the catalogue must stay in place
                // while a grid is in use.
                built.config = &config;
                return built;
            }};
}

// Call it once for an object: a second call would find the shallows among the colliders and widen
// them again.
void MarkAsObstacle(GameObject& object) {
    for (const Ref<ConvexCollider>& land : object.GetComponentsInChildren<ConvexCollider>()) {
        AddShallows(*land, PerRun<NavigationCatalogue>().shoreMargin);
    }
    // Collected after the loop, so that the list holds the new shallows as well as the land.
    object.AddComponent<Items::StaticGridItem>().colliders = object.GetComponentsInChildren<Collider>();
}

} // namespace Content
