#pragma once

#include "Scripts/StatusEffects/IStatusEffect.h"

namespace Corvane::StatusEffects {

/// A buff that simply counts down, and can be taken up again from a save.
class TimedEffect : public IStatusEffect {
public:
    const std::string& SaveGuid() const final { return _saveGuid; }
    bool IsExpired() const final { return _isExpired; }
    float OriginalDuration() const final { return _originalDuration; }
    float Remaining() const final { return _remaining; }
    float NormalizedRemaining() const final { return _originalDuration > 0.0f ? _remaining / _originalDuration : 0.0f; }
    void SetRemaining(float seconds) { _remaining = seconds; }

    void Tick() final;
    void Remove() final;

protected:
    /// Without an id it makes a new one.
    TimedEffect(float duration, std::string saveGuid);

private:
    virtual void Undo() {}

    float _originalDuration;
    float _remaining;
    bool _isExpired = false;
    std::string _saveGuid;
};

} // namespace Corvane::StatusEffects
