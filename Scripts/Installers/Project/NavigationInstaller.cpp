/*
 * Registers the navigation config as a ready object, the grid from its template and the path
 * search behind its interface. The agent is transient, so each request gets one of its own.
 */
#include "Scripts/Installers/Project/NavigationInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Navigation/Data/NavigationConfig.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Navigation/Pathfinding/PathfindingService.h"

using namespace Engine;
using namespace Corvane::Navigation;

void NavigationInstaller::InstallBindings(Container& container) {
    container.BindInstance(*config);
    container.BindTemplate(grid).NonLazy();
    container.Bind<Pathfinding::PathfindingService>().As<Pathfinding::IPathfindingService>();
    container.BindTransient<NavigationAgent>();
}
