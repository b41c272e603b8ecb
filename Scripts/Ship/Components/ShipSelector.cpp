/*
 * Wakes one of a pooled hull's two variants and sets the flag to match: on at sea, off in port.
 * Neither getter puts the other variant to sleep. ResetPhysics and EnablePhysics work on the
 * selector's own rigidbody.
 */
#include "Scripts/Ship/Components/ShipSelector.h"

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Extensions/RigidbodyExtensions.h"
#include "Scripts/Port/ShipPortVisualHolder.h"
#include "Scripts/Ship/Components/Flag.h"
#include "Scripts/Ship/ShipController.h"

namespace Corvane::Ship::Components {

using namespace Engine;

ShipController& ShipSelector::GetGameplayVariant() {
    gameplayVariant->GetGameObject().SetActive(true);
    flag->SetEnabled(true);
    return *gameplayVariant;
}

Attachments::AttachmentsController& ShipSelector::GetPortVariant(bool isAvailable) {
    portVariant->GetGameObject().SetActive(true);
    // Looked up on each call and used at once, so the port variant must carry this component.
    portVisualHolder = portVariant->GetComponent<ShipPortVisualHolder>();
    portVisualHolder->SetAvailable(isAvailable);
    flag->SetEnabled(false);
    if (joint) {
        joint->DestroyComponent();
    }
    return *portVariant;
}

void ShipSelector::ResetPhysics(Vector3 position, Quaternion rotation) {
    // The body is frozen before it is moved to the pose.
    RigidbodyExtensions::Freeze(*rigidbody);
    GetTransform().SetPositionAndRotation(position, rotation);
}

void ShipSelector::EnablePhysics() {
    rigidbody->useGravity = true;
    rigidbody->constraints = RigidbodyConstraints::None;
    // The body turns dynamic last, when gravity and free constraints are already in place.
    rigidbody->SetKinematic(false);
}

} // namespace Corvane::Ship::Components
