#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The scene that the game opens with. It stays behind the curtain.
void BuildBootstrapScene(Engine::Container& scene);

} // namespace Content
