/*
 * Turns a tap on a quest into a camera move towards the place where the quest can be done.
 * FindTarget asks the quest itself first, handing it the units, the player's position and the
 * registered gates, and falls back on a jetty if the quest is done in port. TryHandleQuestAction
 * focuses the camera on the result, while HasAction answers from the kind of quest without
 * searching for a target.
 */
#include "Scripts/Questlines/Corvane/MapTarget/MapQuestActionHandler.h"

#include "Scripts/Camera/CameraController.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/PortAction/IQuestPortAction.h"
#include "Scripts/Structures/Jetty.h"

namespace Questlines::Corvane::MapTarget {

using namespace Engine;
using ::Corvane::Structures::Jetty;

namespace {

bool IsDoneInPort(const Core::QuestData& questData) {
    return dynamic_cast<const PortAction::IQuestPortAction*>(&questData) != nullptr;
}

/// One that leads into port beats any that does not, however near.
Ref<Transform> FindBestJetty(Vector3 playerPosition) {
    const std::vector<Ref<Jetty>> jetties = FindAllInScene<Jetty>();
    // When no jetty leads to port the flag is false, and the comparison below then accepts them
    // all. With a plain jetty 50 away and a port jetty 200 away the flag is true, so just the port
    // jetty is a candidate and wins despite the distance.
    const bool anyLeadsToPort =
        std::ranges::any_of(jetties, [](const Ref<Jetty>& jetty) { return jetty->loadSceneOnDock; });
    return FindNearest(jetties, playerPosition, [anyLeadsToPort](const Jetty& jetty) {
        return jetty.loadSceneOnDock == anyLeadsToPort ? &jetty.GetTransform() : nullptr;
    });
}

} // namespace

MapQuestActionHandler::MapQuestActionHandler(::Corvane::Units::Data::UnitsRegistry& unitsRegistry,
                                             ::Corvane::CameraSystem::CameraController* cameraController)
    : _unitsRegistry(&unitsRegistry), _cameraController(cameraController) {}

void MapQuestActionHandler::RegisterGate(Ref<Transform> gate) {
    _gates.push_back(gate);
}

// Removes each entry equal to the gate, and does nothing if it was not registered.
void MapQuestActionHandler::UnregisterGate(Ref<Transform> gate) {
    std::erase(_gates, gate);
}

// Without a camera nothing is searched, and false tells the caller that the tap was not used.
bool MapQuestActionHandler::TryHandleQuestAction(const Core::QuestData& questData) {
    const Ref<Transform> target = _cameraController ? FindTarget(questData) : nullptr;
    if (target) {
        _cameraController->FocusOn(target);
    }
    return static_cast<bool>(target);
}

// A port quest that is no map target needs a jetty in the scene to count.
bool MapQuestActionHandler::HasAction(const Core::QuestData& questData) const {
    return _cameraController && (dynamic_cast<const IQuestMapTarget*>(&questData) != nullptr ||
                                 (IsDoneInPort(questData) && FindInScene<Jetty>()));
}

Ref<Transform> MapQuestActionHandler::FindTarget(const Core::QuestData& questData) const {
    const auto player = _unitsRegistry->Player();
    // With no player ship, distances are measured from the world's origin, so a target can still
    // be found.
    const Vector3 playerPosition = player ? player->GetTransform().Position() : Vector3::Zero;
    if (const auto* const quest = dynamic_cast<const IQuestMapTarget*>(&questData)) {
        // The context holds a view of _gates and a reference to the registry, not copies, so a
        // quest must not keep either beyond this call.
        if (const Ref<Transform> target = quest->TryFindTarget({*_unitsRegistry, playerPosition, _gates})) {
            return target;
        }
    }
    return IsDoneInPort(questData) ? FindBestJetty(playerPosition) : nullptr;
}

} // namespace Questlines::Corvane::MapTarget
