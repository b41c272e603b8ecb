#pragma once

namespace StatsSystem::Data {

enum class UpgradeMode { Flat, Percent };

/// What one level of an upgrade adds.
class IUpgradeEffect {
public:
    virtual ~IUpgradeEffect() = default;

    virtual UpgradeMode Mode() const = 0;

    /// For Percent, 5 means five percent of the base value.
    virtual float ValuePerLevel() const = 0;
};

} // namespace StatsSystem::Data
