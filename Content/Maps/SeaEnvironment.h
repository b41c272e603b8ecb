#pragma once

namespace Engine {
class Transform;
}

namespace Corvane::CameraSystem {
class CameraController;
}

namespace Content {

class SeaMap;

/// Adds the main camera with its rig, its director and its ears.
Corvane::CameraSystem::CameraController& AddSeaCamera();

/// Adds the water, the sun, the edge of the chart and the map's weather.
void AddSeaEnvironment(const SeaMap& map, Engine::Transform& camera, Engine::Transform& player);

} // namespace Content
