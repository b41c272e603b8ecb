#include "Content/Enemies/NavigationCatalogue.h"

#include "Engine/Core/JsonReader.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Items/StaticGridItem.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Navigation;

NavigationCatalogue::NavigationCatalogue() {
    const JsonReader data = JsonReader::Load("Data/Navigation.json");
    config.name = "NavigationConfig";
    config.size = {data.Get<int>("minCells"), data.Get<int>("minCells")};
    data.Read("cellSize", config.cellSize);
    data.Read("raycastHeight", config.raycastHeight);
    data.Read("raycastDepth", config.raycastDepth);
    config.targetMask = Corvane::Layers::Unnavigable;
    if (config.cellSize < 1.0f) {
        data["cellSize"].Fail("expected at least 1");
    }

    grid = {"NavigationGrid", [this](GameObject& object) -> Grid::NavigationGrid& {
                auto& built = object.AddComponent<Grid::NavigationGrid>();
                built.config = &config;
                return built;
            }};
}

void MarkAsObstacle(GameObject& object) {
    object.AddComponent<Items::StaticGridItem>().colliders = object.GetComponentsInChildren<Collider>();
}

} // namespace Content
