#pragma once

#include <memory>
#include <string>

namespace Engine {
class StateMachine;
}

namespace Corvane::Game {
class Blackboard;
}

namespace Corvane::Units::Enemies::FSM::StateMachineFactory {

/// The mind of an enemy ship, not yet started: the peaceful and the fighting states that its temperament asks for, and
/// the ways between them. The blackboard must outlive it.
std::unique_ptr<Engine::StateMachine> CreateFSM(Game::Blackboard& blackboard, const std::string& deathTrigger,
                                                const std::string& boardableTrigger, const std::string& boardedTrigger);

} // namespace Corvane::Units::Enemies::FSM::StateMachineFactory
