#pragma once

namespace Corvane::Interfaces {

/// Shows that a unit burns. Intensities are 0..1.
class IBurnVisual {
public:
    virtual ~IBurnVisual() = default;
    /// The charring.
    virtual void SetBurnVisual(float intensity) = 0;
    /// The flames.
    virtual void SetFireVisual(float intensity) = 0;
};

} // namespace Corvane::Interfaces
