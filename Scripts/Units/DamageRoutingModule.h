#pragma once

#include "Engine/Core/Ref.h"

namespace Corvane {
class Hurtbox;
}

namespace Corvane::Units {

class UnitEntity;

/// Remembers which hurtboxes feed a unit: its own, and that of the pooled ship it sails. Either may be empty.
class DamageRoutingModule {
public:
    void Configure(Engine::Ref<Hurtbox> localHurtbox, Engine::Ref<Hurtbox> remoteHurtbox, UnitEntity& intake);
    void Subscribe();
    void Unsubscribe();

private:
    Engine::Ref<Hurtbox> _localHurtbox;
    Engine::Ref<Hurtbox> _remoteHurtbox;
    Engine::Ref<UnitEntity> _intake;
};

} // namespace Corvane::Units
