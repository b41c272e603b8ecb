/*
 * Declares a loader with two ways to change scenes: Load, which can draw a progress bar, and
 * LoadSilent, which takes only a name and a callback. The private routines mirror that split, and
 * the handle that BeginLoad returns is what FillBar takes to follow a load.
 */
#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Services/Scene/ISceneLoader.h"

#include <memory>

namespace Engine {
class SceneLoad;
}

namespace Corvane::Game {
class CoroutineRunner;
}

namespace Corvane::Services::Scene {

class ILoadingCurtain;

/// Changes scenes on the project's routine runner, in unscaled time.
class SceneLoader final : public Engine::Object, public ISceneLoader {
public:
    /// The bar moves by progressSpeed per second at most, and then rests for minDisplayTime seconds.
    SceneLoader(Game::CoroutineRunner& coroutineRunner, ILoadingCurtain& loadingCurtain, float progressSpeed = 0.5f,
                float minDisplayTime = 0.5f);

    // Default arguments follow the static type of the caller's reference, so a call through
    // ISceneLoader uses the defaults declared there, not these.
    void Load(std::string sceneName, Engine::Callback<> onLoaded = {}, bool showProgress = false,
              float progressOffset = 0.0f, float progressMultiplier = 1.0f) override;
    void LoadSilent(std::string sceneName, Engine::Callback<> onLoaded = {}) override;

private:
    struct Bar {
        bool isShown;
        float offset;
        float multiplier;
    };

    // The name and callback come by value, so a routine that outlives the call does not depend on
    // the caller's strings.
    Engine::Routine LoadCovered(std::string sceneName, Engine::Callback<> onLoaded, Bar bar);
    Engine::Routine LoadUncovered(std::string sceneName, Engine::Callback<> onLoaded);
    Engine::Routine DrawCurtain();
    Engine::Routine FillBar(std::shared_ptr<Engine::SceneLoad> load, Bar bar);
    static std::shared_ptr<Engine::SceneLoad> BeginLoad(const std::string& sceneName);

    Engine::Ref<Game::CoroutineRunner> _coroutineRunner;
    Engine::Ref<ILoadingCurtain> _loadingCurtain;
    float _progressSpeed;
    float _minDisplayTime;
};

} // namespace Corvane::Services::Scene
