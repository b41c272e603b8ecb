/*
 * Gathers what an enemy ship's states share into one blackboard, under the keys they look it up
 * by. The agent, input, controller and spawner are stored as pointers or references and not owned,
 * so they must stay alive as long as the blackboard is in use.
 */
#include "Scripts/Units/Enemies/EnemyBlackboardFactory.h"

#include "Scripts/Game/Blackboard.h"
#include "Scripts/Interfaces/IShipSpawner.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Enemies/FSM/EnemyKeys.h"

namespace Corvane::Units::Enemies::EnemyBlackboardFactory {

using namespace Engine;
using namespace FSM::EnemyKeys;

std::unique_ptr<Game::Blackboard> Create(EnemyController& controller, Navigation::NavigationAgent& agent,
                                         Strategies::Input::IDesiredDirectionInputStrategy& input,
                                         const Waypoints& waypoints, Interfaces::IShipSpawner& spawner) {
    auto blackboard = std::make_unique<Game::Blackboard>();
    blackboard->SetValue<Ref<EnemyController>>(SELF, controller);
    blackboard->SetValue<Ref<SpringJoint>>(ANCHOR, controller.anchor);
    // The obstacle is fetched once, here; the entry does not follow the spawner if that later
    // hands out another.
    blackboard->SetValue<Ref<Transform>>(OBSTACLE, spawner.HideObstacle());
    blackboard->SetValue<Navigation::NavigationAgent*>(AGENT, &agent);
    blackboard->SetValue<Strategies::Input::IDesiredDirectionInputStrategy*>(INPUT, &input);
    blackboard->SetValue<Waypoints>(WAYPOINTS, waypoints);
    // Model() is null while a ship rests in the pool, so Create may run only after the
    // controller's Init has set it.
    blackboard->SetValue<const Data::BehaviorModel*>(BEHAVIOR_MODEL, controller.Model()->behaviorModel);
    blackboard->SetValue<Ref<Interfaces::IShipSpawner>>(SPAWNER, &spawner);
    blackboard->SetValue<Ref<EnemyShipUnitEntity>>(UNIT_ENTITY, controller.unitEntity);
    return blackboard;
}

} // namespace Corvane::Units::Enemies::EnemyBlackboardFactory
