/*
 * Blends the light each frame by how far the player is into a band, and sets nothing outside the
 * bands.
 */
#include "Scripts/EnvironmentVisual/EnvironmentZoneController.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Game/GlobalEnvironmentController.h"

namespace Corvane {

using namespace Engine;

void EnvironmentZoneController::Update() {
    const float z = player->Position().z;
    const float depth = std::abs(z) - zoneDistantStart;
    // With a start of 100 and a length of 50, z = -120 blends 0.4 towards the south. A length of 0
    // never gets to the division.
    if (depth > 0.0f && depth <= zoneDistantLength) {
        controller->LerpParams(defultParameters, z > 0.0f ? northParameters : southParameters,
                               depth / zoneDistantLength);
    }
}

} // namespace Corvane
