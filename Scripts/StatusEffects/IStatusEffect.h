#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Scripts/StatusEffects/Data/StatusEffectType.h"

#include <memory>
#include <string>

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::StatusEffects {

/// Something that happens to a unit for a while. Its controller owns it; whoever shows it holds a Ref.
class IStatusEffect : public Engine::Object {
public:
    /// Its identity, and the id of its save entry if it has one.
    virtual const std::string& SaveGuid() const = 0;
    virtual Data::StatusEffectType Type() const = 0;
    virtual bool IsExpired() const = 0;
    /// Seconds.
    virtual float OriginalDuration() const = 0;
    virtual float Remaining() const = 0;
    /// 0..1.
    virtual float NormalizedRemaining() const = 0;

    /// Answers false to refuse the unit.
    virtual bool TryToApply(Units::UnitEntity& unit) = 0;
    /// Once a frame.
    virtual void Tick() = 0;
    /// Undoes it for good.
    virtual void Remove() = 0;
};

using StatusEffectPtr = std::shared_ptr<IStatusEffect>;

} // namespace Corvane::StatusEffects
