#include "Tools/Drive/ToolScenes.h"

#include "Tools/Drive/Gallery/GalleryFleet.h"
#include "Tools/Drive/Gallery/GalleryInterface.h"
#include "Tools/Drive/Gallery/GallerySea.h"

namespace Drive {

std::vector<ToolScene> ToolScenes() {
    std::vector<ToolScene> scenes;
    scenes.push_back({"Empty", [](Engine::Container&) {}});
    scenes.push_back({"Fleet", [](Engine::Container&) { AddFleet(); }});
    scenes.push_back({"ShipStates", [](Engine::Container&) { AddShipStates(); }});
    scenes.push_back({"Arsenal", [](Engine::Container&) { AddArsenal(); }});
    scenes.push_back({"Gallery", [](Engine::Container&) {
                          AddGallerySea("Tropical");
                          AddGalleryInterface();
                      }});
    for (const std::string biome : {"Tropical", "Misty", "Volcanic"}) {
        scenes.push_back({biome + "Sea", [biome](Engine::Container&) { AddGallerySea(biome); }});
    }
    return scenes;
}

} // namespace Drive
