/*
 * Gives each layer the list of layers it collides with, in one call per layer.
 */
#include "Content/Game/LayerMatrix.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Game/Layers.h"

using namespace Engine;

namespace Content {

void SetUpLayerMatrix() {
    using namespace Corvane::Layers;

    // These layers list nothing themselves. A pair such as Ship and Trigger is named on the Ship
    // line alone, so look there before changing it.
    for (const Layer passive : {Default, Collector, Trigger, Obstacle, Hazard, Water, Waves, Sinking, Preview, Shoal}) {
        Physics::SetCollidingLayers(passive, {});
    }
    Physics::SetCollidingLayers(Ship, {Default, Obstacle, Ship, Projectile, Trigger, Shoal});
    Physics::SetCollidingLayers(Projectile, {Default, Obstacle, Ship});
    Physics::SetCollidingLayers(Pickup, {Default, Obstacle, Water, Collector});
    Physics::SetCollidingLayers(Wreck, {Default, Obstacle});
    Physics::SetCollidingLayers(Debris, {Default, Obstacle});
}

} // namespace Content
