#pragma once

namespace Content {

inline constexpr const char* FirstSceneName = "Bootstrap";

/// Tells the SceneManager of every scene of the game.
void RegisterScenes();

} // namespace Content
