#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The home port, where every voyage begins and ends.
void BuildPortScene(Engine::Container& scene);

} // namespace Content
