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
    float shoreMargin = 0.0f; ///< A cell whose centre is this near to land counts as land.
};

/// Makes ships plan their paths around the colliders that are below the object by now, and keep off its shores.
void MarkAsObstacle(Engine::GameObject& object);

} // namespace Content
