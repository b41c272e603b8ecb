#include "Tools/Drive/ToolScenes.h"

#include "Tools/Drive/Gallery/GalleryFleet.h"

namespace Drive {

std::vector<ToolScene> ToolScenes() {
    std::vector<ToolScene> scenes;
    scenes.push_back({"Empty", [](Engine::Container&) {}});
    scenes.push_back({"Fleet", [](Engine::Container&) { AddFleet(); }});
    scenes.push_back({"ShipStates", [](Engine::Container&) { AddShipStates(); }});
    scenes.push_back({"Arsenal", [](Engine::Container&) { AddArsenal(); }});
    return scenes;
}

} // namespace Drive
