#pragma once

#include "Engine/Scene/SceneManager.h"

#include <string>
#include <vector>

namespace Drive {

/// A scene that is kept with the tools and not in the game, such as a gallery. `load NAME` opens it.
struct ToolScene {
    std::string name;
    Engine::SceneManager::SceneBuilder build;
};

std::vector<ToolScene> ToolScenes();

} // namespace Drive
