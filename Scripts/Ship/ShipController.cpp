/*
 * Connects the hull's joint, if it has one, to the given body and readies the hurtbox, which must
 * be set.
 */
#include "Scripts/Ship/ShipController.h"

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Components/Hurtbox.h"

namespace Corvane::Ship {

using namespace Engine;

void ShipController::Init(Ref<Rigidbody> rootBody) {
    root = rootBody;
    if (hingeJoint) {
        hingeJoint->SetConnectedBody(root);
    }
    hurtbox->Init();
}

} // namespace Corvane::Ship
