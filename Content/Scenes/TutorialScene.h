#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The first voyage.
void BuildTutorialScene(Engine::Container& scene);

} // namespace Content
