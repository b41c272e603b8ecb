#pragma once

#include "Scripts/Units/Data/BehaviorModel.h"

namespace Corvane::Units::Enemies::FSM::FSMStates {

inline constexpr char ANCHORED[] = "AnchoredState";
inline constexpr char WANDER[] = "WanderState";
inline constexpr char CARAVAN[] = "CaravanState";
inline constexpr char ATTACK[] = "AttackState";
inline constexpr char ESCAPE[] = "EscapeState";
inline constexpr char CHASE[] = "ChaseState";
inline constexpr char DEATH[] = "DeathState";
inline constexpr char BOARDABLE[] = "BoardableState";
inline constexpr char BOARDED[] = "BoardedState";
inline constexpr char RAM[] = "RamState";
inline constexpr char BOARDING[] = "EnemyBoardingState";
inline constexpr char HIDE[] = "HideState";

/// The state in which a ship spends peaceful time. A patrol wanders along its zone's whole route.
constexpr const char* NameOf(Data::DefaultState state) {
    return state == Data::DefaultState::Anchored ? ANCHORED : (state == Data::DefaultState::Caravan ? CARAVAN : WANDER);
}

} // namespace Corvane::Units::Enemies::FSM::FSMStates
