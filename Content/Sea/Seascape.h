#pragma once

#include "Engine/Core/Vector2.h"

#include <memory>
#include <string_view>

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class Sun;
} // namespace Engine

namespace Content {

class SeaSurface;
struct SeaLook;

// What a scene on the water is built from. Tools/Drive/Gallery shows them in use.

/// Adds the object "Sea". Its swell runs with the shader value "_Wind".
SeaSurface& AddSea(const SeaLook& look);

/// Adds the object "Sun" and sets the global fog. A camera that sees the horizon should clear to the fog's colour.
Engine::Sun& AddSunlight(const SeaLook& look);

/// Gives an object at the origin the dome of a sky painted by the material, which Sky.glsl draws behind everything
/// else.
Engine::MeshRenderer& AddSky(Engine::GameObject& object, const std::shared_ptr<Engine::Material>& sky);

/// Gives an object at the origin the dashed line around the world, at its material's "_Radius".
Engine::MeshRenderer& AddWorldLimit(Engine::GameObject& object);

/// Gives the object the look of a whirlpool on the sea's surface. It turns by itself, anticlockwise.
Engine::MeshRenderer& AddSwirl(Engine::GameObject& object, float radius);

/// Gives the object the froth around a hull of this beam and length that lies still.
void AddWaterline(Engine::GameObject& object, Engine::Vector2 hullSize);

/// Gives the object a model that stands in the water, with its shoreline and nothing to collide with.
void AddScenery(Engine::GameObject& object, std::string_view model);

/// Adds an island, rocks or a structure as a child, on the parent's layer: the model, its shoreline, and an object
/// with a convex collider for each of the model's "Collider..." nodes, under that node's name.
/// Data/Art/Islands.json lists the islands; the headers of Tools/Art/Structures list the structures and their nodes.
Engine::GameObject& PlaceLand(Engine::GameObject& parent, std::string_view model, Engine::Vector2 position,
                              float yaw = 0.0f);

/// The same, on one of a placed island's sites.
Engine::GameObject& PlaceOnSite(Engine::GameObject& island, int site, std::string_view model);

} // namespace Content
