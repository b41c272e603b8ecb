/*
 * Holds a unit's breakable body from the moment one of the Resolve methods finds it until it is
 * broken up; without a body, the other calls do nothing.
 */
#include "Scripts/Units/DestructionModule.h"

#include "Engine/Scene/GameObject.h"
#include "Scripts/Interfaces/IDestructable.h"
#include "Scripts/Units/IUnitSpecialization.h"

namespace Corvane::Units {

using namespace Engine;

void DestructionModule::ResolveFromSpecialization(const IUnitSpecialization& specialization, GameObject& owner) {
    _destructable = specialization.ResolveDestructable(owner);
}

void DestructionModule::ResolveFallback(GameObject& owner) {
    _destructable = owner.GetComponentInChildren<Interfaces::IDestructable>(Inactive::Include);
}

void DestructionModule::Init(Ref<Rigidbody> root) {
    if (_destructable) {
        _destructable->Init(root);
    }
}

void DestructionModule::ResetState() {
    if (_destructable) {
        _destructable->ResetState();
    }
}

void DestructionModule::Destroy() {
    // Emptied before the call, so a second destruction, even one set off by this one, finds
    // nothing. The next life must resolve the body again.
    if (const auto body = std::exchange(_destructable, nullptr)) {
        body->Destroy(true);
    }
}

void DestructionModule::SilentDestroy() {
    if (const auto body = std::exchange(_destructable, nullptr)) {
        body->Destroy(body->HasDebrisWhenSilent());
    }
}

} // namespace Corvane::Units
