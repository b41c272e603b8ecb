#pragma once

#include <string_view>

namespace Corvane::Units::Enemies::FSM::EnemyKeys {

// The keys of an enemy ship's blackboard, each with the type of its value.
inline constexpr std::string_view SELF = "Self";                    ///< Ref<EnemyController>
inline constexpr std::string_view ANCHOR = "Anchor";                ///< Ref<SpringJoint>
inline constexpr std::string_view OBSTACLE = "Obstacle";            ///< Ref<Transform>
inline constexpr std::string_view AGENT = "Agent";                  ///< NavigationAgent*
inline constexpr std::string_view INPUT = "Input";                  ///< IDesiredDirectionInputStrategy*
inline constexpr std::string_view WAYPOINTS = "Waypoints";          ///< Waypoints
inline constexpr std::string_view BEHAVIOR_MODEL = "BehaviorModel"; ///< const BehaviorModel*
inline constexpr std::string_view SPAWNER = "Spawner";              ///< Ref<IShipSpawner>
inline constexpr std::string_view UNIT_ENTITY = "UnitEntity";       ///< Ref<EnemyShipUnitEntity>
inline constexpr std::string_view TARGET = "Target";                ///< Ref<UnitEntity>, when there is one
inline constexpr std::string_view ATTACK_SIDE = "Side";             ///< Ref<ShipSide>, when one can reach the target
inline constexpr std::string_view IS_BOARDING_ATTACHED = "IsBoardingAttached"; ///< bool

} // namespace Corvane::Units::Enemies::FSM::EnemyKeys
