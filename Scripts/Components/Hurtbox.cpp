/*
 * Looks up the status effects controller among the parents and stores it through the other Init.
 */
#include "Scripts/Components/Hurtbox.h"

#include "Scripts/StatusEffects/StatusEffectsController.h"

namespace Corvane {

using namespace Engine;

void Hurtbox::Init() {
    Init(GetComponentInParent<StatusEffects::StatusEffectsController>());
}

} // namespace Corvane
