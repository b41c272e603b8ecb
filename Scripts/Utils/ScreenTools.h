#pragma once

#include "Engine/Core/Vector3.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Utils::ScreenTools {

/// The designed width, with the height that gives it the screen's shape.
Engine::Vector2 AdaptedScreenSize(Engine::Vector2 designedSize);

/// The world point that is seen at a canvas position, this far from the camera.
Engine::Vector3 CanvasToWorldPosition(const Engine::Camera& camera, Engine::Vector2 canvasPosition,
                                      const Engine::RectTransform& canvasRectTransform, float distanceFromCamera);

/// In pixels. A point behind the camera is first moved just in front of it, so that it is not mirrored.
Engine::Vector2 WorldToScreenPointProjected(const Engine::Camera& camera, Engine::Vector3 worldPosition);

inline Engine::Vector2 CalculateWorldPosition(Engine::Vector3 position, const Engine::Camera& camera) {
    return WorldToScreenPointProjected(camera, position);
}

/// The same point in a rectangle's own space.
Engine::Vector2 WorldToCanvasPosition(const Engine::Camera& camera, Engine::Vector3 worldPosition,
                                      const Engine::RectTransform& canvasRectTransform);

} // namespace Utils::ScreenTools
