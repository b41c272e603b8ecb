#pragma once

namespace Engine {
class Container;
}

namespace Content {

/// The scene "Tutorial": its map, with the lessons of the map's "voyage".
void BuildFirstVoyage(Engine::Container& container);

} // namespace Content
