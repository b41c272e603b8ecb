#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Interfaces {
class IDamageSource;
}

namespace Corvane::StatusEffects {
class StatusEffectsController;
}

namespace Corvane {

/// Sits on a collider that can be hit, and passes the hits on to its unit.
class Hurtbox final : public Engine::Component {
public:
    Engine::Event<const Interfaces::IDamageSource&, float> OnDamaged;

    /// Takes the effects controller of the unit that it is under now.
    void Init();
    void Init(Engine::Ref<StatusEffects::StatusEffectsController> effectsController) {
        _effectsController = effectsController;
    }

    void TakeDamage(const Interfaces::IDamageSource& source, float damage) { OnDamaged.Raise(source, damage); }
    /// Where the burns that hits carry go. May be empty.
    Engine::Ref<StatusEffects::StatusEffectsController> EffectsController() const { return _effectsController; }

private:
    void Awake() override { Init(); }

    Engine::Ref<StatusEffects::StatusEffectsController> _effectsController;
};

} // namespace Corvane
