#pragma once

#include "Scripts/StatsSystem/Data/IUpgradeEffect.h"
#include "Scripts/StatsSystem/Data/StatType.h"
#include "Scripts/StatsSystem/Data/WeaponStatType.h"

namespace StatsSystem::Data {

/// The effect of an upgrade on one stat.
template <class Stat>
class UpgradeEffect final : public IUpgradeEffect {
public:
    Stat statType;

    UpgradeEffect(Stat stat, UpgradeMode mode, float valuePerLevel = 0.0f)
        : statType(stat), _mode(mode), _valuePerLevel(valuePerLevel) {}

    UpgradeMode Mode() const override { return _mode; }
    float ValuePerLevel() const override { return _valuePerLevel; }
    void SetValue(float valuePerLevel) { _valuePerLevel = valuePerLevel; }

private:
    UpgradeMode _mode;
    float _valuePerLevel;
};

using StatUpgradeEffect = UpgradeEffect<StatType>;

/// Its value is not a step, but the stat itself at that level.
using WeaponUpgradeEffect = UpgradeEffect<WeaponStatType>;

} // namespace StatsSystem::Data
