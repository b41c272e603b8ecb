#include "Tools/Drive/ToolScenes.h"

namespace Drive {

std::vector<ToolScene> ToolScenes() {
    std::vector<ToolScene> scenes;
    scenes.push_back({"Empty", [](Engine::Container&) {}});
    return scenes;
}

} // namespace Drive
