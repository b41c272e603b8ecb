#pragma once

namespace Engine {
class Transform;
}

namespace Corvane::CameraSystem {
class CameraController;
}

namespace Content {

class SeaMap;

/// Builds a map's "gate", if it has one: the wall with its doors and keys, its sign, and the berth before it.
void AddSeaGate(const SeaMap& map, Corvane::CameraSystem::CameraController& camera, Engine::Transform& player);

} // namespace Content
