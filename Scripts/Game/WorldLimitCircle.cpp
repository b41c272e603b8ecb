/*
 * Writes the radius derived from the location service into a material of this renderer's own;
 * Construct must come before Awake for that.
 */
#include "Scripts/Game/WorldLimitCircle.h"

#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Extensions/LocationServiceExtensions.h"

namespace Corvane::Game {

using namespace Engine;

float WorldLimitCircle::MaxWorldRadius() const {
    return LocationServiceExtensions::GetMaxWorldRadius(_locationService);
}

void WorldLimitCircle::Awake() {
    GetComponent<MeshRenderer>()->MakeMaterialUnique()->SetFloat("_Radius", MaxWorldRadius());
}

} // namespace Corvane::Game
