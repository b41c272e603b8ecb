/*
 * Loads scenes in coroutines on the shared runner, with or without the curtain. A covered load
 * waits for the curtain to close, fills the bar while the scene loads in the background, and only
 * then lets the scene activate. The onLoaded callback runs once the load is done, and not at all
 * for an unknown scene.
 */
#include "Scripts/Services/Scene/SceneLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Services/Scene/ILoadingCurtain.h"

namespace Corvane::Services::Scene {

using namespace Engine;

SceneLoader::SceneLoader(Game::CoroutineRunner& coroutineRunner, ILoadingCurtain& loadingCurtain, float progressSpeed,
                         float minDisplayTime)
    : _coroutineRunner(coroutineRunner),
      _loadingCurtain(loadingCurtain),
      _progressSpeed(progressSpeed),
      _minDisplayTime(minDisplayTime) {}

void SceneLoader::Load(std::string sceneName, Callback<> onLoaded, bool showProgress, float progressOffset,
                       float progressMultiplier) {
    _coroutineRunner->StartManagedCoroutine(
        LoadCovered(std::move(sceneName), onLoaded, {showProgress, progressOffset, progressMultiplier}));
}

void SceneLoader::LoadSilent(std::string sceneName, Callback<> onLoaded) {
    _coroutineRunner->StartManagedCoroutine(LoadUncovered(std::move(sceneName), onLoaded));
}

Routine SceneLoader::LoadCovered(std::string sceneName, Callback<> onLoaded, Bar bar) {
    co_await DrawCurtain();
    if (const std::shared_ptr<SceneLoad> load = BeginLoad(sceneName)) {
        // Holds the new scene back until the bar is full and the minimum time has passed; that
        // time is counted from the full bar, not from the start.
        load->allowSceneActivation = false;
        co_await FillBar(load, bar);
        co_await RealSeconds(_minDisplayTime);
        load->allowSceneActivation = true;
        co_await Until([load] { return load->IsDone(); });
        onLoaded();
    }
    // Also reached when the scene is unknown, as the curtain would otherwise stay closed.
    _loadingCurtain->Hide();
}

Routine SceneLoader::LoadUncovered(std::string sceneName, Callback<> onLoaded) {
    if (const std::shared_ptr<SceneLoad> load = BeginLoad(sceneName)) {
        co_await Until([load] { return load->IsDone(); });
        onLoaded();
    }
}

Routine SceneLoader::DrawCurtain() {
    const auto isShown = std::make_shared<bool>(false);
    // The listener must be there before Show, which can raise OnShown before it returns.
    const ListenerId listener = _loadingCurtain->OnShown.Add(this, [isShown] { *isShown = true; });
    _loadingCurtain->Show();
    co_await Until([isShown] { return *isShown; });
    _loadingCurtain->OnShown.Remove(listener);
}

Routine SceneLoader::FillBar(std::shared_ptr<SceneLoad> load, Bar bar) {
    // Ends only when the load is ready and the displayed value has caught up, so at a speed of 2
    // it takes at least half a second, even with the bar hidden. With an offset of 0.5 and a
    // multiplier of 0.5, a displayed value of 0.4 puts the bar at 0.7.
    for (float displayed = 0.0f; load->Progress() < SceneLoad::ReadyProgress || displayed < 1.0f;) {
        const float target = Math::Clamp01(load->Progress() / SceneLoad::ReadyProgress);
        displayed = Math::MoveTowards(displayed, target, _progressSpeed * Time::UnscaledDeltaTime());
        if (bar.isShown) {
            _loadingCurtain->ShowProgress(bar.offset + displayed * bar.multiplier);
        }
        co_await NextFrame();
    }
}

std::shared_ptr<SceneLoad> SceneLoader::BeginLoad(const std::string& sceneName) {
    if (!SceneManager::HasScene(sceneName)) {
        Log::Error("SceneLoader: failed to start loading scene '" + sceneName + "' - is it in the build scene list?");
        return nullptr;
    }
    return SceneManager::Load(sceneName);
}

} // namespace Corvane::Services::Scene
