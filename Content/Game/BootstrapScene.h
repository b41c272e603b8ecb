#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The scene that the game opens with.
void BuildBootstrapScene(Engine::Container& scene);

} // namespace Content
