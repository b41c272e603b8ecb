#pragma once

namespace Platform {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

/// Shakes the device, if it can be shaken.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Initialize() = 0;
    virtual void Play(HapticPreset preset) = 0;
};

} // namespace Platform
