/*
 * Links up to two hurtboxes to one unit's damage intake and unlinks them again, working on the
 * references that Configure stored.
 */
#include "Scripts/Units/DamageRoutingModule.h"

#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units {

using namespace Engine;

void DamageRoutingModule::Configure(Ref<Hurtbox> localHurtbox, Ref<Hurtbox> remoteHurtbox, UnitEntity& intake) {
    _localHurtbox = localHurtbox;
    _remoteHurtbox = remoteHurtbox;
    _intake = intake;
}

void DamageRoutingModule::Subscribe() {
    for (const Ref<Hurtbox>& hurtbox : {_localHurtbox, _remoteHurtbox}) {
        if (hurtbox) {
            hurtbox->OnDamaged.Add(_intake, &UnitEntity::GetDamage);
        }
    }
}

// Must run before Configure names other hurtboxes, since the old ones could then no longer be
// reached from here.
void DamageRoutingModule::Unsubscribe() {
    for (const Ref<Hurtbox>& hurtbox : {_remoteHurtbox, _localHurtbox}) {
        if (hurtbox) {
            hurtbox->OnDamaged.RemoveAll(_intake.Get());
        }
    }
}

} // namespace Corvane::Units
