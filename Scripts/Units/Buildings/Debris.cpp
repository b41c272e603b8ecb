/*
 * Throws a group of blocks outwards with random pushes and spins, then gathers them again for
 * reuse. The bodies get the impulses here, while each piece runs its own fading.
 */
#include "Scripts/Units/Buildings/Debris.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Random.h"
#include "Scripts/Units/Buildings/DebrisPiece.h"

namespace Corvane::Units::Buildings {

using namespace Engine;

void Debris::Launch() {
    GetGameObject().SetActive(true);
    for (const Ref<Rigidbody>& body : rigidbodies) {
        if (body) {
            // The flat part has length 1, so a bias of 0.35 throws at about 19 degrees above the
            // horizontal. Normalizing again leaves the strength to the random force alone.
            const Vector3 direction = Vector3::FromXZ(Random::InsideUnitCircle().Normalized(), upwardBias).Normalized();
            body->AddForce(direction * Random::Range(minLaunchForce, maxLaunchForce), ForceMode::Impulse);
            body->AddTorque(Random::InsideUnitSphere() * torqueStrength, ForceMode::Impulse);
        }
    }
    for (const Ref<DebrisPiece>& piece : pieces) {
        if (piece) {
            piece->Launch();
        }
    }
}

void Debris::ResetDebris() {
    for (const Ref<DebrisPiece>& piece : pieces) {
        if (piece) {
            // A piece that has faded out has switched its own object off, so it needs waking
            // separately from the group.
            piece->GetGameObject().SetActive(true);
            piece->ResetPiece();
        }
    }
    GetGameObject().SetActive(false); // Which stops every body.
}

} // namespace Corvane::Units::Buildings
