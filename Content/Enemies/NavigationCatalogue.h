#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Navigation/Data/NavigationConfig.h"

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Content {

/// The navigation grid, as Data/Navigation.json sets it up.
struct NavigationCatalogue {
    NavigationCatalogue();

    Corvane::Navigation::Data::NavigationConfig config;
    Engine::Template<Corvane::Navigation::Grid::NavigationGrid> grid;
};

/// Makes ships plan their paths around all the colliders that are on and below the object by now.
void MarkAsObstacle(Engine::GameObject& object);

} // namespace Content
