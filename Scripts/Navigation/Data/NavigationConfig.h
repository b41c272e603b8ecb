#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/LayerMask.h"

namespace Corvane::Navigation::Data {

/// How finely the sea is divided for path planning, and how obstacles are found on it.
class NavigationConfig final : public Engine::DataAsset {
public:
    Engine::Vector2Int size; ///< The least number of cells; a wider sea gets more.
    float cellSize = 15.0f;
    float raycastHeight = 50.0f; ///< Where the downward rays that look for obstacles start.
    float raycastDepth = 70.0f;
    Engine::LayerMask targetMask{Engine::Layer::Default};
};

} // namespace Corvane::Navigation::Data
