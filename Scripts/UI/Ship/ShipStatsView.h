#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/StatsSystem/Data/StatType.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::UI::Ship {

/// A table of a ship's stats, with its upgrades counted in.
class ShipStatsView final : public Engine::Component {
public:
    using StatType = StatsSystem::Data::StatType;

    /// Each text's parent is its row, which hides when the ship lacks the stat.
    Engine::OrderedMap<StatType, Engine::Ref<Engine::Text>> statViews;

    void SetStats(const Corvane::Ship::Data::ShipModel& model, const std::function<int(StatType)>& getLevel) const;
};

} // namespace Corvane::UI::Ship
