/*
 * Starts a run in two steps: Install fills the project container and registers the scenes, then
 * Begin asks for the first scene by its registered name, so Install must come first.
 */
#include "Content/Game/Game.h"

#include "Content/Game/LayerMatrix.h"
#include "Content/Game/ProjectInstaller.h"
#include "Content/Game/Scenes.h"
#include "Engine/Scene/SceneManager.h"

namespace Content {

using namespace Engine;

// Members initialise in declaration order, so _options is complete before the other two read from
// it.
Game::Game(Clock& clock, GameOptions options)
    : _options(std::move(options)), _services(_options.platform), _runtime(clock, _options.seed) {}

void Game::Install() {
    SetUpLayerMatrix();
    RegisterScenes();
    _runtime.InstallProject([this](Container& project) {
        project.BindInstance(_options);
        _services.InstallBindings(project);
        InstallProject(project);
    });
}

void Game::Begin() {
    SceneManager::Load(FirstSceneName);
}

} // namespace Content
