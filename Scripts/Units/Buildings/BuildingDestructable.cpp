/*
 * Switches a building part between standing and fallen. Falling hides the renderers, turns the
 * colliders off and lets the bodies move, and the debris is launched on request. Resetting undoes
 * this with the local poses that were recorded at wake-up, so the part must wake in its intact
 * pose.
 */
#include "Scripts/Units/Buildings/BuildingDestructable.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Units/Buildings/Debris.h"

namespace Corvane::Units::Buildings {

using namespace Engine;

void BuildingDestructable::Destroy(bool launchDebris) {
    // Sets the flag and tests its old value in one step, so a second call does nothing until the
    // state is reset.
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    SetIntact(false);
    for (const Ref<Debris>& debris : debrisList) {
        if (debris && launchDebris) {
            debris->Launch();
        }
    }
}

void BuildingDestructable::ResetState() {
    _isDestroyed = false;
    // Comes before the poses are put back, so that the bodies are kinematic again and no longer
    // falling when they are moved.
    SetIntact(true);
    for (const RestPose& pose : _restPoses) {
        if (pose.transform) {
            pose.transform->SetLocalPosition(pose.position);
            pose.transform->SetLocalRotation(pose.rotation);
        }
    }
    for (const Ref<Debris>& debris : debrisList) {
        if (debris) {
            debris->ResetDebris();
        }
    }
}

void BuildingDestructable::Awake() {
    // Only bodies listed by now get a rest pose; one added later would not be put back.
    for (const Ref<Rigidbody>& body : intactRigidbodies) {
        if (body) {
            Transform& transform = body->GetTransform();
            _restPoses.push_back({transform, transform.LocalPosition(), transform.LocalRotation()});
        }
    }
}

void BuildingDestructable::SetIntact(bool isIntact) {
    for (const Ref<MeshRenderer>& renderer : intactRenderers) {
        if (renderer) {
            renderer->SetEnabled(isIntact);
        }
    }
    for (const Ref<Collider>& collider : intactColliders) {
        if (collider) {
            collider->SetEnabled(isIntact);
        }
    }
    for (const Ref<Rigidbody>& body : intactRigidbodies) {
        if (body) {
            body->SetKinematic(isIntact); // Becoming kinematic also stops it.
        }
    }
}

} // namespace Corvane::Units::Buildings
