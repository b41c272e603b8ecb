#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// Lays out the scene of this name from its file in Assets/Maps, with the player, the camera and the HUD.
void BuildSeaScene(Engine::Container& container, std::string name);

} // namespace Content
