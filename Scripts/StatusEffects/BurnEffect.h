#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/StatusEffects/IStatusEffect.h"
#include "Scripts/Utils/Timer.h"

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Crew {
class CrewComponent;
}

namespace Corvane::Units {
class OutOfCombatTracker;
}

namespace Corvane::StatusEffects {

/// A fire aboard. It eats hull and crew once a second, but leaves the hull its last hit point.
class BurnEffect final : public IStatusEffect {
public:
    static constexpr int MaxTicks = 10;
    static constexpr int MaxStacks = 500;

    Engine::Event<float> OnTick; ///< With the full damage, whatever the hull took of it.

    explicit BurnEffect(float totalDamage);

    /// Another hit: it starts over, with that hit's damage times the number of hits so far.
    void Refresh(float totalDamage);
    float TotalDamage() const { return _damagePerTick * MaxTicks; }
    int StackCount() const { return _stackCount; }
    void SetStackCount(int count) { _stackCount = count; }

    const std::string& SaveGuid() const override { return _saveGuid; }
    Data::StatusEffectType Type() const override { return Data::StatusEffectType::Burn; }
    bool IsExpired() const override { return _ticks >= MaxTicks; }
    float OriginalDuration() const override { return MaxTicks * TickSeconds; }
    float Remaining() const override { return NormalizedRemaining() * OriginalDuration(); }
    float NormalizedRemaining() const override;

    bool TryToApply(Units::UnitEntity& unit) override;
    void Tick() override { _timer.Update(); }
    void Remove() override { _timer.Stop(); }

private:
    static constexpr float TickSeconds = 1.0f;

    void Burn();

    float _damagePerTick;
    Engine::Ref<Components::Health::HealthComponent> _healthComponent;
    Engine::Ref<Crew::CrewComponent> _crewComponent;
    Engine::Ref<Units::OutOfCombatTracker> _outOfCombatTracker;
    int _ticks = 0;
    Utils::Timer _timer{TickSeconds};
    std::string _saveGuid;
    int _stackCount = 1;
};

} // namespace Corvane::StatusEffects
