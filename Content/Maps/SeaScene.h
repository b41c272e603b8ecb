#pragma once

#include <string>

namespace Engine {
class Container;
class GameObject;
} // namespace Engine

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Content {

class SeaMap;
struct SeaHud;

/// What a tutorial's scene has beyond its map. Both are optional.
struct SeaSceneExtras {
    using Player = Corvane::Units::Player::PlayerController;

    Player& (*buildPlayer)(Engine::GameObject&) = nullptr;
    void (*addLessons)(const SeaMap&, const SeaHud&, Player&) = nullptr;
};

/// Lays out the scene of this name from its file in Assets/Maps, with the player, the camera and the HUD.
void BuildSeaScene(Engine::Container& container, std::string name, SeaSceneExtras extras = {});

} // namespace Content
