#pragma once

#include "Scripts/Economy/Core/CurrencyType.h"

namespace StatsSystem::Data {

/// What the levels of an upgrade cost.
class IUpgradeConfig {
public:
    virtual ~IUpgradeConfig() = default;

    virtual Corvane::Economy::CurrencyType Currency() const = 0;
    virtual float BasePrice() const = 0;
    virtual float PriceStep() const = 0;
    virtual int MaxLevel() const = 0;
};

} // namespace StatsSystem::Data
