#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Questlines/Core/IQuestActionHandler.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::CameraSystem {
class CameraController;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Questlines::Corvane::MapTarget {

/// At sea, a tap on a quest turns the camera to its target, or to the way into port when it is done there.
class MapQuestActionHandler final : public Core::IQuestActionHandler {
public:
    MapQuestActionHandler(::Corvane::Units::Data::UnitsRegistry& unitsRegistry,
                          ::Corvane::CameraSystem::CameraController* cameraController);

    void RegisterGate(Engine::Ref<Engine::Transform> gate);
    void UnregisterGate(Engine::Ref<Engine::Transform> gate);

    bool TryHandleQuestAction(const Core::QuestData& questData) override;

    /// Whether a quest has a target does not depend on there being one afloat.
    bool HasAction(const Core::QuestData& questData) const override;

    /// Where a tap would turn the camera; null when there is nothing to show.
    Engine::Ref<Engine::Transform> FindTarget(const Core::QuestData& questData) const;

private:
    const ::Corvane::Units::Data::UnitsRegistry* _unitsRegistry;
    Engine::Ref<::Corvane::CameraSystem::CameraController> _cameraController;
    std::vector<Engine::Ref<Engine::Transform>> _gates;
};

} // namespace Questlines::Corvane::MapTarget
