#pragma once

#include "Engine/Scene/Template.h"

namespace Engine {
class Container;
}

namespace Corvane::Navigation::Data {
class NavigationConfig;
}

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

/// Binds the navigation grid, the path search over it, and a navigator for every ship that asks for one.
class NavigationInstaller {
public:
    Corvane::Navigation::Data::NavigationConfig* config = nullptr;
    Engine::Template<Corvane::Navigation::Grid::NavigationGrid> grid;

    void InstallBindings(Engine::Container& container);
};
