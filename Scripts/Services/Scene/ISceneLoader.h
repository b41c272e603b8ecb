#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace Corvane::Services::Scene {

/// Replaces the current scene. Both calls return at once, and the load outlives the scene that asked for it.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    /// Behind the curtain. Its bar shows progressOffset + progress x progressMultiplier.
    virtual void Load(std::string sceneName, Engine::Callback<> onLoaded = {}, bool showProgress = false,
                      float progressOffset = 0.0f, float progressMultiplier = 1.0f) = 0;

    virtual void LoadSilent(std::string sceneName, Engine::Callback<> onLoaded = {}) = 0;
};

} // namespace Corvane::Services::Scene
