#pragma once

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Kit/Mesh.h"
#include "Tools/Art/Land/Biome.h"

/// What grows and lies on the land. No two come out alike; each stands on the origin and reaches a little below it.
namespace Art::Nature {

/// A palm leans towards +z.
Mesh Grow(Plant plant, const Biome& biome, Engine::RandomStream& random);

Mesh Boulder(float radius, const Biome& biome, Engine::RandomStream& random);

/// A tower of weathered rock that rises from the sea; a broad one is capped with turf.
Mesh SeaStack(float radius, float height, const Biome& biome, Engine::RandomStream& random);

/// A log, a starfish or a few pebbles, for the beach.
Mesh Flotsam(const Biome& biome, Engine::RandomStream& random);

} // namespace Art::Nature
