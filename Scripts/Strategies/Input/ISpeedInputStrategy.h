#pragma once

#include "Scripts/Strategies/Input/IInputStrategy.h"

namespace Corvane::Strategies::Input {

/// Steering with a throttle of its own.
class ISpeedInputStrategy : public IInputStrategy {
public:
    /// 0 to 1.
    virtual float SpeedFactor() const = 0;
};

} // namespace Corvane::Strategies::Input
